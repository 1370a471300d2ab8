#include "core/effects/effect_backup.h"

#include <gtest/gtest.h>

#include "fake_host.h"

namespace lumetta {
namespace {

using testing::FakeHost;
using testing::Gradient;
using testing::SamePixels;
using testing::Solid;

TEST(EffectBackup, RestoresTheEffectTargetItCopied) {
  for (const bool with_layer : {false, true}) {
    FakeHost host;
    host.main = Gradient(6, 4, 1);
    if (with_layer) host.layer = Gradient(3, 5, 2);
    Bitmap32& target = with_layer ? *host.layer : host.main;
    target.Row(1)[1] = 0x40123456u;  // a semi-transparent pixel survives
    target.draw_mode = DrawMode::dmBlend;
    target.master_alpha = 99;
    const Bitmap32 original = target, main = host.main;
    BackUpEffectTarget(host);
    target = Solid(2, 2, kOpaqueWhite);  // a preview that even changed the size
    EXPECT_TRUE(RestoreEffectTarget(host));
    EXPECT_TRUE(SamePixels(target, original)) << with_layer;
    EXPECT_EQ(target.draw_mode, DrawMode::dmBlend);
    EXPECT_EQ(target.master_alpha, 99);
    EXPECT_TRUE(SamePixels(host.main, main));  // the target or left alone
    // The backup stays until it is emptied: Cancel after OK's restore still works.
    target.Clear(kOpaqueBlack);
    EXPECT_TRUE(RestoreEffectTarget(host));
    EXPECT_TRUE(SamePixels(target, original)) << with_layer;
  }
}

TEST(EffectBackup, AnEmptyBackupRestoresNothing) {
  FakeHost host;
  host.main = Gradient(5, 5);
  EXPECT_FALSE(RestoreEffectTarget(host));  // none taken yet
  BackUpEffectTarget(host);
  EXPECT_FALSE(host.workspace.effect_backup.Empty());
  EmptyEffectBackup(host);
  EXPECT_TRUE(host.workspace.effect_backup.Empty());
  host.main.Clear(kOpaqueWhite);
  EXPECT_FALSE(RestoreEffectTarget(host));
  EXPECT_TRUE(SamePixels(host.main, Solid(5, 5, kOpaqueWhite)));
}

}  // namespace
}  // namespace lumetta
