/*
 * Checks particle effects from two sides: how long the effects of real asset files stay on the
 * screen, and how loading treats a damaged file. The first test runs each effect on a simulated
 * device, the second edits a copy of one asset in a temporary folder.
 */
#include "engine/Particles.h"

#include <gtest/gtest.h>

#include "support/Simulator.h"

namespace engine {
namespace {

TEST(Particles, BurstsEndByThemselvesAndFountainsGoOn) {
  struct Case {
    const char* file;
    bool goesOn;
  };
  for (const auto& [file, goesOn] : {Case{"right.plist", false}, Case{"Cmplt.plist", false},
                                     Case{"star_color_bg.plist", true}, Case{"PopupParticl.plist", true}}) {
    // Adds the file name to a failure, as all cases share the same checks.
    SCOPED_TRACE(file);
    Simulator device;
    auto effect = std::make_unique<Particles>(file);
    effect->position = {384, 512};
    device.stage.show(std::move(effect));
    device.wait(0.2);
    // Both kinds must be drawn at first; otherwise a burst that never showed would pass the checks
    // for emptiness below.
    EXPECT_GT(device.drawn().size(), 5);
    device.wait(0.8);
    EXPECT_EQ(device.drawn().empty(), !goesOn);
    device.wait(1e6, 1e6);
    EXPECT_EQ(device.drawn().empty(), !goesOn);
  }
}

TEST(ParticlesDeathTest, ADamagedFileEndsTheProgramWithOneLineThatNamesIt) {
  const TempFolder folder;
  std::filesystem::copy(ASSET_DIR "/right.plist", folder.path);
  const std::string good = folder.read("right.plist");
  folder.write("preload.txt", "right.plist\n");
  // The untouched copy has to load first, so that the failures below can be blamed on the edits.
  EXPECT_EQ(loadParticleStyles(Assets(folder.path)).get("right.plist").colors[0], (Color{0xFF, 0xE1, 0x4D}));

  // Each pair replaces the first occurrence of one text by another; an empty second text deletes
  // it. The first pair empties the whole file.
  for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
           {good, ""},
           {good, "<html/>"},
           {good, "<plist><dict/></plist>"},
           {"</plist>", ""},
           {"</dict>", "<key>drag</key></dict>"},
           {"gravity", "gravy"},
           {"#FFE14D", "#FFE14"},
           {"<real>0.35</real>", ""},
           {"<real>0.35</real>", "<real>0</real>"},
           {"<real>14</real>", "<real>nan</real>"},
           {"<real>6</real>", "<real>1e30</real>"},
       }) {
    // Edits a fresh copy each time, so damage does not add up. A text missing from the file makes
    // replace throw, so a pair that no longer matches the asset cannot pass unnoticed.
    folder.write("right.plist", std::string(good).replace(good.find(from), from.size(), to));
    EXPECT_EXIT(loadParticleStyles(Assets(folder.path)), testing::ExitedWithCode(1),
                "^[^\n]*right.plist[^\n]*\n$")
        << "with " << to;
  }
}

}  // namespace
}  // namespace engine
