// Whether each kind of alert may appear while a program runs full-screen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "host/game_mode.h"
#include "platform/sim/sim_platform.h"

namespace kxua {
namespace {

// State 3 is one of the shell states (1 to 4 and 7) that the last-but-two test expects to count as
// a program running full-screen, so cases using it exercise the game-mode rules.
constexpr int kDirect3DFullScreen = 3;
// State 5 is not counted as full-screen, so cases using it expect every kind of alert to be
// allowed and nothing suppressed, whatever the flags say.
constexpr int kAcceptsNotifications = 5;

// Stands in for the settings source and counts every lookup, so tests can check both the answers
// of GameModeRules and how often it asks. A name or id missing from the maps answers std::nullopt,
// which leaves GameModeRules to its own default.
class FakeSettings final : public GameModeSettings {
 public:
  std::map<std::wstring, bool> flags;
  std::map<std::int32_t, bool> config;
  bool modernDesktop = false;
  // Read counters keyed like the answer maps; they are bumped even for keys that have no answer.
  std::map<std::wstring, int> flagReads;
  std::map<std::int32_t, int> configReads;
  int modernDesktopReads = 0;

  // The counter is bumped before the lookup, so a read of an unset flag is counted too;
  // ACheckReadsEachSettingOnce relies on that for IsGameModeEnabled and the config ids.
  std::optional<bool> ProductFlag(const wchar_t* name) override {
    ++flagReads[name];
    auto it = flags.find(name);
    return it == flags.end() ? std::nullopt : std::optional<bool>(it->second);
  }
  std::optional<bool> ConfigFlag(std::int32_t id) override {
    ++configReads[id];
    auto it = config.find(id);
    return it == config.end() ? std::nullopt : std::optional<bool>(it->second);
  }
  bool ModernDesktopInFront() override {
    ++modernDesktopReads;
    return modernDesktop;
  }
};

// Each row sets the product flags, the configuration, the shell state and whether the modern
// desktop is in front, then gives the four answers expected. The "not available" and "switched
// off" rows show that these settings also withdraw permission for campaign alerts, while "not
// active" does not.
TEST(GameMode, WhichKindsMayAppear) {
  struct Case {
    const char* name;
    std::map<std::wstring, bool> flags;
    std::map<std::int32_t, bool> config;
    int shellState;
    bool modernDesktop;
    // Expected results of MayShowAskAlert, MayShowInfoAlert, MayShowCampaignAlert and
    // FullScreenSuppresses, in that order.
    bool ask, info, campaign, suppresses;
  } cases[] = {
      {"nothing set, no full screen", {}, {}, kAcceptsNotifications, false, true, true, true, false},
      {"full screen, nothing blocked", {}, {}, kDirect3DFullScreen, false, true, true, true, true},
      {"full screen, info blocked", {{L"InGameModeBlockInfoAlert", true}}, {}, kDirect3DFullScreen,
       false, true, false, true, true},
      {"full screen, all blocked",
       {{L"InGameModeBlockInfoAlert", true}, {L"InGameModeBlockAskAlert", true},
        {L"InGameModeBlockProactiveAlert", true}},
       {}, kDirect3DFullScreen, false, false, false, false, true},
      {"blocked but no full screen", {{L"InGameModeBlockAskAlert", true}}, {}, kAcceptsNotifications,
       false, true, true, true, false},
      {"quiet time is not full screen", {{L"InGameModeBlockAskAlert", true}}, {}, 6, false, true,
       true, true, false},
      {"game mode not available", {{L"IsGameModeEnabled", false}, {L"InGameModeBlockAskAlert", true}},
       {}, kDirect3DFullScreen, false, true, true, false, false},
      {"switched off in the configuration", {{L"InGameModeBlockAskAlert", true}},
       {{GameModeRules::kGameModeSwitchedOn, false}}, kDirect3DFullScreen, false, true, true, false,
       false},
      {"not active", {{L"InGameModeBlockAskAlert", true}}, {{GameModeRules::kGameModeActive, false}},
       kDirect3DFullScreen, false, true, true, true, false},
      {"modern desktop in front", {{L"InGameModeBlockAskAlert", true}, {L"HasMetroFunctionality", true}},
       {}, kDirect3DFullScreen, true, true, true, true, false},
      {"modern desktop flag without the desktop in front",
       {{L"InGameModeBlockAskAlert", true}, {L"HasMetroFunctionality", true}}, {}, kDirect3DFullScreen,
       false, false, true, true, true},
  };
  // Each case gets its own simulated platform and settings, so no shell state or read count
  // carries over between rows.
  for (const Case& c : cases) {
    sim::ScopedSimPlatform sim;
    sim->SetNotificationState(c.shellState);
    FakeSettings settings;
    settings.flags = c.flags;
    settings.config = c.config;
    settings.modernDesktop = c.modernDesktop;
    // The rules are built only after the fake is filled, because GameModeRules keeps a reference
    // to the settings it is given.
    GameModeRules rules(settings);
    EXPECT_EQ(c.ask, rules.MayShowAskAlert()) << c.name;
    EXPECT_EQ(c.info, rules.MayShowInfoAlert()) << c.name;
    EXPECT_EQ(c.campaign, rules.MayShowCampaignAlert()) << c.name;
    EXPECT_EQ(c.suppresses, rules.FullScreenSuppresses()) << c.name;
  }
}

TEST(GameMode, ACheckReadsEachSettingOnce) {
  // The host checks on every signal of the product, and the settings go through COM:
  // a single alert asks both rules of one check.
  sim::ScopedSimPlatform sim;
  sim->SetNotificationState(kDirect3DFullScreen);
  FakeSettings settings;
  settings.flags[L"HasMetroFunctionality"] = true;
  // Two checks, each a new GameModeRules over the same fake. Each check asks two questions, yet
  // every count below comes out at 2 rather than 4, so one rules object reads each setting once
  // and a new object does not reuse the earlier answers.
  for (int check = 0; check < 2; ++check) {
    GameModeRules rules(settings);
    EXPECT_TRUE(rules.MayShowAskAlert());
    EXPECT_TRUE(rules.FullScreenSuppresses());
  }
  // Each check read afresh.
  EXPECT_EQ(2, settings.configReads[GameModeRules::kGameModeSwitchedOn]);
  EXPECT_EQ(2, settings.configReads[GameModeRules::kGameModeActive]);
  EXPECT_EQ(2, settings.flagReads[L"IsGameModeEnabled"]);
  EXPECT_EQ(2, settings.flagReads[L"HasMetroFunctionality"]);
  EXPECT_EQ(2, settings.flagReads[L"InGameModeBlockAskAlert"]);
  // The modern desktop is asked once per check here because HasMetroFunctionality is set, the
  // shell reports full-screen, and game mode is on and active by default.
  EXPECT_EQ(2, settings.modernDesktopReads);
}

TEST(GameMode, TheModernDesktopIsAskedOnlyWhenItDecides) {
  // Asking it loads the companion library; its answer matters only while game mode
  // is active and a program runs full-screen.
  const struct {
    const char* name;
    std::map<std::int32_t, bool> config;
    int shellState;
    // How many times ModernDesktopInFront should have been called after one MayShowInfoAlert.
    int reads;
  } cases[] = {
      {"no full-screen program", {}, kAcceptsNotifications, 0},
      {"game mode switched off", {{GameModeRules::kGameModeSwitchedOn, false}}, kDirect3DFullScreen, 0},
      {"game mode not active", {{GameModeRules::kGameModeActive, false}}, kDirect3DFullScreen, 0},
      {"a full-screen program in game mode", {}, kDirect3DFullScreen, 1},
  };
  for (const auto& c : cases) {
    sim::ScopedSimPlatform sim;
    sim->SetNotificationState(c.shellState);
    FakeSettings settings;
    settings.flags[L"HasMetroFunctionality"] = true;
    settings.config = c.config;
    GameModeRules rules(settings);
    // Only one question is asked, so any call to ModernDesktopInFront counted below comes from
    // that check alone.
    rules.MayShowInfoAlert();
    EXPECT_EQ(c.reads, settings.modernDesktopReads) << c.name;
  }
}

TEST(GameMode, ShellStatesThatCountAsFullScreen) {
  // The shell states that count are 1 to 4 and 7; states 5 and 6 do not, and neither does a shell
  // with no answer.
  const std::pair<std::optional<int>, bool> cases[] = {
      {1, true}, {2, true}, {3, true}, {4, true}, {5, false}, {6, false}, {7, true},
      {std::nullopt, false},  // the shell cannot say
  };
  for (const auto& [state, fullScreen] : cases) {
    sim::ScopedSimPlatform sim;
    sim->SetNotificationState(state);
    FakeSettings settings;
    // value_or(-1) gives the no-answer case a printable label in a failure message.
    EXPECT_EQ(fullScreen, GameModeRules(settings).IsFullScreenAppRunning()) << state.value_or(-1);
  }
}

TEST(GameMode, VersionClasses) {
  using V = platform::SystemVersion;
  // Version 4.x falls in the oldest class whatever the first field is. For 5.2, a true fourth
  // field with a true fifth and a false sixth gives XP; a false fourth or a true sixth gives
  // Server 2003. For 6.0 and 6.1 the fourth field alone chooses between workstation and server.
  // From 6.2 up everything is WindowsNewer.
  const std::pair<V, WindowsVersionClass> cases[] = {
      {V{1, 4, 10, true, false, false}, WindowsNT4OrOlder},
      {V{2, 4, 0, true, false, false}, WindowsNT4OrOlder},
      {V{2, 5, 0, true, false, false}, Windows2000},
      {V{2, 5, 1, true, false, false}, WindowsXP},
      {V{2, 5, 2, true, true, false}, WindowsXP},  // XP x64
      {V{2, 5, 2, false, true, false}, WindowsServer2003},
      {V{2, 5, 2, true, true, true}, WindowsServer2003},
      {V{2, 6, 0, true, false, false}, WindowsVistaWorkstation},
      {V{2, 6, 0, false, false, false}, WindowsVistaServer},
      {V{2, 6, 1, true, false, false}, Windows7Workstation},
      {V{2, 6, 1, false, false, false}, Windows7Server},
      {V{2, 6, 2, true, false, false}, WindowsNewer},
      {V{2, 10, 0, true, true, false}, WindowsNewer},
  };
  for (const auto& [version, expected] : cases)
    EXPECT_EQ(expected, ClassifyWindowsVersion(version)) << version.major << "." << version.minor;
}

TEST(GameMode, OnWindowsXPTheForegroundWindowDecides) {
  const platform::Size screen{1024, 768};
  const platform::Rect full{0, 0, 1024, 768};
  // The reference window has no border, and both its window and client rectangles equal the
  // 1024x768 screen. Each variant below changes one property of this window and must then fail the
  // test.
  platform::ForegroundWindow game{L"GameWindow", 1, 0, 0, 0, full, full};
  platform::ForegroundWindow bordered = game;
  bordered.borderWidth = bordered.borderHeight = 1;
  platform::ForegroundWindow inactive = game;
  inactive.windowStatus = 0;
  platform::ForegroundWindow excluded = game;
  // An extended style that the full-screen check rejects even though the window still covers the
  // screen.
  excluded.exStyle = 0xC0000880;
  platform::ForegroundWindow smaller = game;
  // Both rectangles narrowed by 24 pixels, so the window no longer covers the screen.
  smaller.window.right = smaller.client.right = 1000;
  // The console class passes although its client rectangle does not match the screen, while the
  // copy with a client right edge of 640 fails, so this class is measured differently from a game
  // window.
  platform::ForegroundWindow console{L"ConsoleWindowClass", 0, 4, 4, 0, full, {0, 0, 0, 700}};
  platform::ForegroundWindow windowedConsole = console;
  windowedConsole.client.right = 640;

  EXPECT_TRUE(CoversScreenLikeFullScreen(game, screen));
  EXPECT_FALSE(CoversScreenLikeFullScreen(bordered, screen)) << "a border: not full screen";
  EXPECT_FALSE(CoversScreenLikeFullScreen(inactive, screen));
  EXPECT_FALSE(CoversScreenLikeFullScreen(excluded, screen));
  EXPECT_FALSE(CoversScreenLikeFullScreen(smaller, screen));
  EXPECT_TRUE(CoversScreenLikeFullScreen(console, screen));
  EXPECT_FALSE(CoversScreenLikeFullScreen(windowedConsole, screen));

  // The window test is used on XP only; Windows 7 asks the shell alone.
  for (bool xp : {true, false}) {
    sim::ScopedSimPlatform sim;
    sim->SetScreen(screen);
    sim->SetForeground(console);
    sim->SetNotificationState(kAcceptsNotifications);
    // Version 5.1 is the XP case from VersionClasses, which brings in the foreground-window test.
    if (xp) sim->SetSystemVersion({2, 5, 1, true, false, false});
    FakeSettings settings;
    EXPECT_EQ(xp, GameModeRules(settings).IsFullScreenAppRunning());
  }
}

}  // namespace
}  // namespace kxua
