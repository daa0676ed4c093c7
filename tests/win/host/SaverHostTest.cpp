/*
 * Checks what the host base class does on its own, and that an effect object held through a host
 * pointer is destroyed completely. The first cases build a bare host and look at its initial state
 * and at the neutral results of its operations. The last one uses a saver subclass that reports
 * its own destruction to a log owned by the test. The cases share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "effect/GlyphRainSaver.h"
#include "saver/SaverHost.h"

namespace {

TEST(SaverHost, FreshObjectHasTheGeneralDefaults) {
  const SaverHost host;
  EXPECT_EQ(host.general.supportPowerDown, 1);
  EXPECT_EQ(host.general.frameRateIndex, 2);  // 30 frames per second
  EXPECT_EQ(host.general.showFrameRate, 0);
  EXPECT_EQ(host.general.showDateTime, 0);
  EXPECT_EQ(host.general.fadeOnOpen, 0);
  EXPECT_EQ(host.general.escapeOnly, 0);
  EXPECT_EQ(host.general.useDisplayMode, 0);
  EXPECT_STREQ(host.general.musicPath, "");
  EXPECT_STREQ(host.general.latestVersion, "");
  EXPECT_STREQ(host.general.notifiedVersion, "");
  // The reserved entries keep the values they are stored with.
  EXPECT_EQ(host.general.reserved0, 1);
  EXPECT_EQ(host.general.reserved3, 1);
  EXPECT_FLOAT_EQ(host.general.reserved5, 1.0f);
  EXPECT_EQ(host.general.reserved12, 0);
  EXPECT_TRUE(host.IsPaused());
  EXPECT_FALSE(host.IsInactive());
  EXPECT_EQ(host.LayeredAlpha(), 0);
}

TEST(SaverHost, BareOperationsDoNothingAndReturnZero) {
  SaverHost host;
  // Null handles are enough here because the bare host's operations do not need a window.
  EXPECT_EQ(host.PersistOptions(nullptr, false, nullptr, 0, 100), 0);
  EXPECT_EQ(host.CreateScene(nullptr, nullptr), S_OK);
  EXPECT_EQ(host.InitGL(nullptr, nullptr), S_OK);
  EXPECT_EQ(host.AdvanceFrame(nullptr, nullptr), S_OK);
  EXPECT_EQ(host.RenderScene(nullptr, nullptr), S_OK);
  EXPECT_EQ(host.ShutdownGL(nullptr, nullptr), S_OK);
  EXPECT_EQ(host.AddSettingsPages(nullptr, WM_INITDIALOG, 0, 0), 0);
  EXPECT_EQ(host.SettingsPageProc(nullptr, WM_INITDIALOG, 0, 0), 0);
  EXPECT_EQ(host.FilterWindowMessage(nullptr, WM_PAINT, 0, 0), 0);
}

TEST(SaverHost, VersionTextIsTheProgramVersion) {
  SaverHost host;
  EXPECT_EQ(host.VersionText(), "3.0");
}

// The main object is destroyed through the host's virtual destructor; the
// effect's part must be destroyed too.
class RecordingSaver final : public GlyphRainSaver {
 public:
  explicit RecordingSaver(std::vector<const char*>& log) : log_(log) {}
  ~RecordingSaver() override { log_.push_back("effect destroyed"); }

 private:
  // Held by reference and written in the destructor, so the log must outlive the object.
  std::vector<const char*>& log_;
};

TEST(SaverHost, DeletingThroughTheHostDestroysTheEffect) {
  std::vector<const char*> log;
  // The static type is the base class, so the entry appears in the log only if the delete is
  // dispatched to the derived destructor.
  SaverHost* mainObject = new RecordingSaver(log);
  delete mainObject;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_STREQ(log[0], "effect destroyed");
}

}  // namespace
