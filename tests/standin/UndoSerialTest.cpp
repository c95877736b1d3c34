/*
 * Checks that each Engine has its own undo event serial and that beginning an event gives a new
 * one, whether it begins through the SDK or through the host's own undo object. Recording into the
 * event and ending it keep the serial unchanged.
 */
#include <gtest/gtest.h>

#include "Engine.h"
#include "HostSDK.h"

TEST(UndoSerialTest, EveryBegunEventAndEveryHostHasANumberOfItsOwn) {
    StandIn::Engine first;
    StandIn::Engine second;
    HostSDK& sdk = first.SDK();
    const uint32_t idle = sdk.GetUndoEventSerial();
    EXPECT_NE(idle, second.SDK().GetUndoEventSerial());
    sdk.BeginUndoEvent(21);
    const uint32_t command = sdk.GetUndoEventSerial();
    EXPECT_NE(command, idle);
    sdk.UndoRecordNewObject(sdk.CreateEmptyGroup());
    EXPECT_EQ(sdk.GetUndoEventSerial(), command) << "one command, one number";
    sdk.EndUndoEvent();
    EXPECT_EQ(sdk.GetUndoEventSerial(), command) << "until the next event begins";
    first.Undo().Begin(21);  // the host's own events count too
    EXPECT_NE(sdk.GetUndoEventSerial(), command);
}
