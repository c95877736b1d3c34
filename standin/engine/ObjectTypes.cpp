/*
 * Keeps each type's parameter display names and choices in a map keyed on (type, parameter)
 * without regard to case; SetParameter replaces any earlier entry and Find returns a pointer into
 * the map.
 */
#include "ObjectTypes.h"

#include "HostDefinitions.h"

namespace StandIn {

ObjectTypes::ObjectTypes() {
    // The host's tag-label parameters start out showing their own names, with no choices.
    for (const TXString& name : HostDefinitionParameterNames("Tag Label")) SetParameter("Tag Label", name, {name, {}});
}

void ObjectTypes::SetParameter(const TXString& universalName, const TXString& parameter, Parameter definition) {
    m_parameters[{universalName, parameter}] = std::move(definition);
}

const ObjectTypes::Parameter* ObjectTypes::Find(const TXString& universalName, const TXString& parameter) const {
    const auto it = m_parameters.find({universalName, parameter});
    return it == m_parameters.end() ? nullptr : &it->second;
}

}  // namespace StandIn
