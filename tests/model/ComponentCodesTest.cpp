#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/records/ComponentCodes.h"

using namespace Norvaskel;

namespace {

constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();

// The codes documents already hold: a change here breaks every saved file.
TEST(ComponentCodesTest, EveryDisciplineKeepsItsStoredCodeBothWays) {
    const struct {
        Discipline discipline;
        int32_t code;
    } cases[] = {
        {Discipline::kNone, 0},         {Discipline::kPiping, 1},     {Discipline::kDucting, 2},
        {Discipline::kCableCarrier, 3}, {Discipline::kElectrical, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToCode(c.discipline), c.code);
        EXPECT_EQ(DisciplineFromCode(c.code), c.discipline) << c.code;
    }
}

TEST(ComponentCodesTest, EveryConnectorKindKeepsItsStoredCodeAndServesItsDiscipline) {
    const struct {
        ConnectorKind kind;
        int32_t code;
        Discipline serves;
    } cases[] = {
        {ConnectorKind::kElectrical, 0, Discipline::kElectrical},
        {ConnectorKind::kDuct, 1, Discipline::kDucting},
        {ConnectorKind::kPipe, 2, Discipline::kPiping},
        {ConnectorKind::kCableCarrier, 3, Discipline::kElectrical},
        {ConnectorKind::kNone, 4, Discipline::kNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToCode(c.kind), c.code);
        EXPECT_EQ(ConnectorKindFromCode(c.code), c.kind) << c.code;
        EXPECT_EQ(DisciplineOf(c.kind), c.serves) << c.code;
    }
}

TEST(ComponentCodesTest, EveryComponentTypeKeepsItsStoredCodeBothWays) {
    const struct {
        ComponentType type;
        int32_t code;
    } cases[] = {
        {ComponentType::kUnknown, 0},  {ComponentType::kSegment, 1},     {ComponentType::kSegmentGroup, 2},
        {ComponentType::kFlexible, 3}, {ComponentType::kElbow, 4},       {ComponentType::kTransition, 5},
        {ComponentType::kJunction, 6}, {ComponentType::kPlaceholder, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToCode(c.type), c.code);
        EXPECT_EQ(ComponentTypeFromCode(c.code), c.type) << c.code;
        EXPECT_EQ(StoredComponentType(c.code), c.type) << c.code;
    }
}

// A damaged or newer document may hold any number: it names nothing, and
// the component type read as it stands keeps it to be reported.
TEST(ComponentCodesTest, AStoredCodeOutsideTheVocabularyNamesNothing) {
    for (const int32_t code : {-1, 4, 9, kLowest, kHighest}) EXPECT_FALSE(DisciplineFromCode(code)) << code;
    for (const int32_t code : {-1, 5, kLowest, kHighest}) EXPECT_FALSE(ConnectorKindFromCode(code)) << code;
    for (const int32_t code : {-1, 7, 9, kLowest, kHighest}) {
        EXPECT_FALSE(ComponentTypeFromCode(code)) << code;
        EXPECT_EQ(ToCode(StoredComponentType(code)), code);
    }
}

}  // namespace
