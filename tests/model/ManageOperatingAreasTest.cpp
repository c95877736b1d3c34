/*
 * Tests the menu command "ManageOperationArea" with scripted dialogs. Each test creates parametric
 * objects and selects them, queues scripts for the list dialog and the new-area dialog, and runs
 * the command. It then checks the stored operating areas, the regeneration journal, the undo
 * history and document dumps. Device creates the lighting-fixture type, which shows operating
 * areas; Make creates any universal name. Scripts must be queued before Run, because running the
 * command is what opens and drives the dialogs.
 */
#include <algorithm>

#include "DialogReaders.h"
#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "dialogs/settings/CMEPSettingsDialog_ManageOA.h"
#include "dialogs/settings/CMEPSettingsDialog_NewOperatingArea.h"
#include "rvfc/SDKLayer.h"
#include "settings/OperatingAreas.h"

using namespace Norvaskel;
using StandIn::DialogScript;
using List = RVFC::RVUI::CMEPSettingsDialog_ManageOA;
using Area = RVFC::RVUI::CMEPSettingsDialog_NewOperatingArea;

class ManageOperatingAreasTest : public ModuleFixture {
protected:
    // Both definitions must exist before Make can create objects of either universal name. The
    // duct type is the control case that the command has to skip.
    ManageOperatingAreasTest() {
        // The device type as the module declares it: it shows its operating areas.
        engine.Parametrics().EnsureDefinition(doc(), "NK_LightingFixture");
        // A type without operating areas.
        StandIn::DefineParametricFormat(doc(), "NK_DuctComponent", "Duct");
    }

    // Areas are written only for a nonempty list, so an empty list leaves the object with no
    // stored areas at all. Every object made here starts selected; tests deselect explicitly.
    RVHandle Make(const char* universalName, const OperatingAreaList& areas) {
        const RVHandle object = handle(StandIn::CreateParametricObject(doc(), universalName, doc().ActiveLayer()));
        if (!areas.empty()) WriteOperatingAreas(object, areas);
        gSDK->SetObjectSelected(object, 1);
        return object;
    }
    RVHandle Device(const OperatingAreaList& areas = {}) { return Make("NK_LightingFixture", areas); }

    OperatingAreaList Read(RVHandle object) {
        OperatingAreaList list;
        ReadOperatingAreas(object, list);
        return list;
    }
    // The journal records resolved objects, so the handle is resolved before searching. A raw
    // handle would never match.
    bool WasRegenerated(RVHandle object) {
        const auto& asked = engine.Journal().Regenerations();
        return std::find(asked.begin(), asked.end(), engine.Resolve(object)) != asked.end();
    }
    // ASSERT_TRUE aborts the test if the menu command cannot run at all. Only then are refused
    // steps checked.
    void Run() {
        ASSERT_TRUE(engine.Menus().Run("ManageOperationArea"));
        ExpectNoRefusedSteps(engine);
    }
    // The list dialog adds one circle named `name` and closes with OK.
    void ScriptAddingACircle(const char* name) {
        // Queued in the order the dialogs open: first the list dialog, whose Add click opens the
        // new-area dialog, then the new-area dialog itself.
        engine.Dialogs().Script(DialogScript().Click(List::kAdd).OK());
        engine.Dialogs().Script(DialogScript()
                                    .Click(Area::kCircle)
                                    .SetText(Area::kName, name)
                                    .ChooseText(Area::kClass, "Areas")
                                    .SetReal(Area::kRadius, 750)
                                    .OK());
    }

    // Two one-entry lists with different names, shapes and values, so after a run each device's
    // contents reveal whose list it received.
    const OperatingAreaList own = {{"Own", OperatingAreaShape::kSector, 500, 30, 60, false, ""}};
    const OperatingAreaList service = {{"Service", OperatingAreaShape::kDiamond, 900, 90, 45, true, "Doors"}};
};

// Selection is first, second, third and the duct. The expected list is the first device's areas
// plus the added circle, so the edited list is copied to every selected object that shows
// operating areas.
TEST_F(ManageOperatingAreasTest, ThreeDevicesCarryTheFirstOnesAreasExactlyAndOneUndoTakesItBack) {
    doc().AddClass("Areas");
    doc().AddClass("Doors");
    const RVHandle first = Device(service);
    const RVHandle second = Device(own);
    const RVHandle third = Device();
    const RVHandle duct = Make("NK_DuctComponent", own);
    // The history length and a full dump are taken before the run, so the test can check for
    // exactly one new undo step and a byte-for-byte restore after undoing it.
    const size_t steps = engine.Undo().History().size();
    const std::string before = doc().Dump();
    ScriptAddingACircle("Reach");

    Run();

    // The circle entry carries the scripted name "Reach", the radius 750 and the class "Areas".
    // The two zeros and the true flag are the values the command stores for a new circle.
    const OperatingAreaList expected = {service[0], {"Reach", OperatingAreaShape::kCircle, 750, 0, 0, true, "Areas"}};
    EXPECT_EQ(Read(first), expected);
    EXPECT_EQ(Read(second), expected);
    EXPECT_EQ(Read(third), expected);
    EXPECT_TRUE(WasRegenerated(first));
    EXPECT_TRUE(WasRegenerated(second));
    EXPECT_TRUE(WasRegenerated(third));
    // An object that cannot show operating areas is left alone.
    EXPECT_EQ(Read(duct), own);
    EXPECT_FALSE(WasRegenerated(duct));

    // One step for all three devices, not one per object. Undoing it must restore the areas and
    // the regenerated state of every device at once.
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Mange Operating Area"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

// Removing the only row of the first device's list leaves that list empty. The second device keeps
// its own areas and is not regenerated, so an empty result is not copied onto others.
TEST_F(ManageOperatingAreasTest, ADeviceLeftWithoutAreasDoesNotEmptyTheOthers) {
    const RVHandle first = Device(service);
    const RVHandle second = Device(own);
    engine.Dialogs().Script(DialogScript().SelectRows(List::kList, {0}).Click(List::kRemove).OK());

    Run();

    EXPECT_TRUE(Read(first).empty());
    EXPECT_EQ(Read(second), own);
    EXPECT_FALSE(WasRegenerated(second));
}

// The second device is deselected after creation, so only the first one takes part. Its list
// starts empty and ends with the single circle "Alone".
TEST_F(ManageOperatingAreasTest, OneSelectedDeviceIsTheOnlyOneChanged) {
    doc().AddClass("Areas");
    const RVHandle first = Device();
    const RVHandle unselected = Device(own);
    gSDK->SetObjectSelected(unselected, 0);
    ScriptAddingACircle("Alone");

    Run();

    ASSERT_EQ(Read(first).size(), 1u);
    EXPECT_EQ(Read(first)[0].Name, TXString("Alone"));
    EXPECT_EQ(Read(unselected), own);
}

// Cancel discards a pending removal, leaving the dump and undo history unchanged. With nothing
// selected, the command opens no dialog, so the run count stays the same. It posts the localized
// no-selection alert instead and leaves the document as it was.
TEST_F(ManageOperatingAreasTest, CancelOrNoSelectionChangesNothing) {
    const RVHandle first = Device(service);
    const RVHandle second = Device(own);
    const size_t steps = engine.Undo().History().size();
    const std::string before = doc().Dump();
    engine.Dialogs().Script(DialogScript().SelectRows(List::kList, {0}).Click(List::kRemove).Cancel());
    Run();
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_EQ(engine.Undo().History().size(), steps);

    gSDK->SetObjectSelected(first, 0);
    gSDK->SetObjectSelected(second, 0);
    const std::string unselected = doc().Dump();
    const size_t runs = engine.Dialogs().Runs().size();
    Run();
    EXPECT_EQ(engine.Dialogs().Runs().size(), runs);
    ASSERT_FALSE(engine.Alerts().Entries().empty());
    EXPECT_EQ(engine.Alerts().Entries().back().message,
              TXString::LoadLocalized("Global", "Alert_NoObjectsSelected_Title"));
    EXPECT_EQ(doc().Dump(), unselected);
}
