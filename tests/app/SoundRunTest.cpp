// Sound through the built program in its window (under Xvfb), with SDL's disk audio driver standing in
// for the sound card: what the device is given holds each effect where the mixer started it (the
// --sound-trace file names the device frame of each start) and silence everywhere else; the music
// plays quietly from the start and a click on the sound button silences everything, for this run and
// the next; a dish leaving a full belt is heard; a muted start gives the device nothing and opens it only when M unmutes; and a machine
// without a sound card gets one line of ours on stderr, no more.
#include "ProgramRun.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "platform/json/JsonReader.h"

namespace {

using VelmoraTest::ProgramRun;
using VelmoraTest::TextLines;

constexpr double Rate = 44100.0;        // the device's rate: mono 32-bit floats
constexpr double Chunk = 0.01;          // the audio is looked at in slices of 10 ms
constexpr double LongestEffect = 0.85;  // seconds, at the lowest pitch

struct Played {
  double t;
  std::string sound;
  long long frame;  // the device frame the mixer started it at; -1 when the device did not play it
  double Seconds() const { return static_cast<double>(frame) / Rate; }
};

std::vector<Played> ReadSoundTrace(const std::filesystem::path& file) {
  std::vector<Played> played;
  for (const std::string& line : TextLines(VelmoraTest::ReadText(file))) {
    const Platform::JsonValue json = Platform::JsonReader::Parse(line);
    const Platform::JsonValue* frame = json.Find("frame");
    played.push_back({static_cast<double>(json.Member("t").AsFloat()), json.Member("sound").AsString(),
                      frame ? std::stoll(frame->NumberText()) : -1});
  }
  return played;
}

// Which 10 ms slices of the disk driver's file hold any sound at all (the mixer gives exact zeros
// when nothing plays).
std::vector<bool> AudibleSlices(const std::filesystem::path& file) {
  const std::string bytes = VelmoraTest::ReadText(file);
  std::vector<float> samples(bytes.size() / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  const auto per = static_cast<std::size_t>(Rate * Chunk);
  std::vector<bool> audible(samples.size() / per, false);
  for (std::size_t i = 0; i < audible.size() * per; ++i) {
    if (samples[i] != 0.0f) audible[i / per] = true;
  }
  return audible;
}

bool AnyAudible(const std::vector<bool>& audible, double from, double to) {
  const auto a = static_cast<long>(std::floor(from / Chunk)), b = static_cast<long>(std::ceil(to / Chunk));
  for (long i = std::max(0L, a); i < std::min(static_cast<long>(audible.size()), b); ++i) {
    if (audible[static_cast<std::size_t>(i)]) return true;
  }
  return false;
}

// Audible slices that no started effect explains: sound where the mixer started nothing.
int Unexplained(const std::vector<Played>& played, const std::vector<bool>& audible) {
  int n = 0;
  for (std::size_t i = 0; i < audible.size(); ++i) {
    if (!audible[i]) continue;
    const double at = static_cast<double>(i) * Chunk;
    n += std::none_of(played.begin(), played.end(),
                      [&](const Played& p) { return p.frame >= 0 && at >= p.Seconds() - Chunk && at <= p.Seconds() + LongestEffect; })
             ? 1
             : 0;
  }
  return n;
}

std::string Seen(const std::vector<Played>& played) {
  std::ostringstream seen;
  seen << "effects:";
  for (const Played& p : played) seen << " " << p.sound << "@" << p.t << "s/frame " << p.frame;
  return seen.str();
}

// A bot in the window with the disk driver writing to $DIR/audio.raw and the sound trace to
// $DIR/sounds.jsonl; `before` runs while the game plays (e.g. a key press), `options` are added.
// Without the bot nobody plays.
std::string WindowRun(const std::string& options, const std::string& before = "", bool bot = true) {
  std::string script = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=\"$DIR/audio.raw\" \"$VELMORA\" " + std::string(bot ? "--bot " : "") +
                       "--seed 3 --data-dir \"$DIR/data\" "
                       "--sound-trace \"$DIR/sounds.jsonl\" " + options + " & game=$!; " + before + " wait $game";
  return "command -v xvfb-run >/dev/null || { echo \"xvfb-run is missing: run scripts/setup\" >&2; exit 99; }; "
         "xvfb-run -a -n $(($$ % 500 + 200)) -s \"-screen 0 800x1100x24\" sh -c '\"'\"'" + script + "'\"'\"'";
}

TEST_F(ProgramRun, TheWindowPlaysEachEffectAtItsMomentAndNothingInBetween) {
  auto run = Shell(WindowRun("--minutes 0.3 --no-music"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Played> played = ReadSoundTrace(Path("sounds.jsonl"));
  const std::vector<bool> audible = AudibleSlices(Path("audio.raw"));
  // Eighteen seconds: the tutorial's first purchases, dishes on the belt, the first guest paying.
  auto count = [&played](const char* sound) {
    return std::count_if(played.begin(), played.end(), [sound](const Played& p) { return p.sound == sound; });
  };
  EXPECT_GE(count("DishPlaced"), 2) << Seen(played);
  EXPECT_GE(count("Purchase") + count("Celebration"), 1) << Seen(played);
  ASSERT_GT(audible.size(), 5.0 / Chunk) << "the device got less than five seconds of audio";

  // Each effect the device took sounds from the frame the mixer started it at, and the starts come
  // in the order the game asked for them: the device plays them in game order, each at its moment.
  int started = 0;
  long long last = -1;
  for (const Played& p : played) {
    if (p.frame < 0) continue;
    ++started;
    EXPECT_TRUE(AnyAudible(audible, p.Seconds(), p.Seconds() + 0.12)) << p.sound << " not heard at its start; " << Seen(played);
    EXPECT_GE(p.frame, last) << Seen(played);
    last = p.frame;
  }
  EXPECT_GE(started, 3) << "the device played almost nothing; " << Seen(played);
  EXPECT_EQ(Unexplained(played, audible), 0) << "sound away from every effect; " << Seen(played);
}

TEST_F(ProgramRun, AMutedWindowGivesTheDeviceNothingUntilMUnmutesIt) {
  {
    auto run = Shell(WindowRun("--minutes 0.1 --mute"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Played> played = ReadSoundTrace(Path("sounds.jsonl"));
    EXPECT_FALSE(played.empty()) << "the game asked for no effect at all";
    for (const Played& p : played) EXPECT_LT(p.frame, 0) << p.sound << " reached a muted device";
    // The device was never opened: the disk driver made no file (and did not announce itself).
    EXPECT_FALSE(std::filesystem::exists(Path("audio.raw")));
    EXPECT_EQ(run.err.find("disk i/o audio driver"), std::string::npos) << run.err;
  }
  // Muted again, then M once the game has asked for its first effect (the trace has a line): the
  // effects before it never reach a device, those after it are heard.
  std::filesystem::remove_all(Path("data"));
  std::filesystem::remove(Path("sounds.jsonl"));
  const std::string pressM =
      "window=$(xdotool search --sync --name Velmora | head -n 1); "
      "until [ -s \"$DIR/sounds.jsonl\" ] || ! kill -0 $game 2>/dev/null; do sleep 0.01; done; "
      "xdotool windowfocus --sync $window key m;";
  auto run = Shell(WindowRun("--minutes 0.2 --mute", pressM));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Played> played = ReadSoundTrace(Path("sounds.jsonl"));
  ASSERT_FALSE(played.empty());
  EXPECT_LT(played.front().frame, 0) << "the effect before M reached the device; " << Seen(played);
  const auto heard = std::count_if(played.begin(), played.end(), [](const Played& p) { return p.frame >= 0; });
  EXPECT_GE(heard, 1) << "nothing reached the device after M; " << Seen(played);
  const std::vector<bool> audible = AudibleSlices(Path("audio.raw"));
  EXPECT_TRUE(AnyAudible(audible, 0.0, static_cast<double>(audible.size()) * Chunk)) << "nothing heard after M";
}

std::vector<float> Samples(const std::filesystem::path& file) {
  const std::string bytes = VelmoraTest::ReadText(file);
  std::vector<float> samples(bytes.size() / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

TEST_F(ProgramRun, TheMusicPlaysQuietlyAndAClickOnTheSoundButtonSilencesItForThisRunAndTheNext) {
  // No bot: a new game that nobody touches; its first chef puts a dish on the belt now and then
  // (the knock is the only effect). Once the device has a second of sound, a click on the sound
  // button (top left; at the window's 540 x 960 size the canvas is drawn at half its 1080 x 1920
  // reference) turns the sound off.
  const std::string clickSound =
      "window=$(xdotool search --sync --name Velmora | head -n 1); "
      "while [ $(stat -c %s \"$DIR/audio.raw\" 2>/dev/null || echo 0) -lt 176400 ]; do kill -0 $game || exit 3; sleep 0.05; done; "
      "xdotool mousemove --window $window 57 62 click 1; stat -c %s \"$DIR/audio.raw\" > \"$DIR/clicked.txt\";";
  auto run = Shell(WindowRun("--minutes 0.25", clickSound, false));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const Played& p : ReadSoundTrace(Path("sounds.jsonl"))) EXPECT_EQ(p.sound, "DishPlaced") << p.t;
  const std::vector<float> samples = Samples(Path("audio.raw"));
  const std::size_t clicked = static_cast<std::size_t>(std::stoll(VelmoraTest::ReadText(Path("clicked.txt")))) / sizeof(float);
  ASSERT_GE(clicked, static_cast<std::size_t>(Rate));
  ASSERT_LE(clicked, samples.size());

  // Before the click: sound all along, never silent for a tenth of a second (the effects alone are
  // seconds apart, and without the music the device hears silence between them: the test above),
  // and quiet: but for the short knocks, it stays well under the effects' loudness.
  std::size_t silentRun = 0, longestSilence = 0;
  std::vector<float> loudness;
  for (std::size_t i = 0; i < clicked; ++i) {
    loudness.push_back(std::abs(samples[i]));
    silentRun = samples[i] == 0.0f ? silentRun + 1 : 0;
    longestSilence = std::max(longestSilence, silentRun);
  }
  EXPECT_LT(static_cast<double>(longestSilence), 0.1 * Rate) << "no music between the effects";
  std::nth_element(loudness.begin(), loudness.begin() + static_cast<long>(loudness.size() * 95 / 100), loudness.end());
  const float loud = loudness[loudness.size() * 95 / 100];
  EXPECT_GT(loud, 0.01f) << "no music";
  EXPECT_LT(loud, 0.15f) << "the music is not quiet";

  // From a quarter of a second after the click to the end (seconds of it): nothing at all.
  const std::size_t muted = clicked + static_cast<std::size_t>(0.25 * Rate);
  ASSERT_GT(samples.size(), muted + static_cast<std::size_t>(3.0 * Rate)) << "the run ended soon after the click";
  std::size_t heard = 0;
  for (std::size_t i = muted; i < samples.size(); ++i) heard += samples[i] != 0.0f ? 1 : 0;
  EXPECT_EQ(heard, 0u) << "sound after the sound button was clicked";

  // The save keeps the choice: the next start on it opens no device at all.
  std::filesystem::remove(Path("audio.raw"));
  auto next = Shell(WindowRun("--minutes 0.05", "", false));
  ASSERT_EQ(next.exitCode, 0) << next.err;
  EXPECT_FALSE(std::filesystem::exists(Path("audio.raw"))) << "the next start played sound";
}

TEST_F(ProgramRun, ADishLeavingAFullBeltIsHeardInTheWindow) {
  // Restaurant one made to stall (a designer's floor from outside the content, played on a store in
  // memory): a belt of three, both chefs, one chair and one waiting slot from the start and nothing
  // to buy, no tutorial, and every guest insisting on one dish, so the belt soon holds only dishes
  // the seated guest lets pass. A minute of the window (the first discard comes at about 45 s).
  const std::string floor =
      "del(.tutorial) | .belt.parts = [.belt.parts[0] | .capacity = 3] | .tableGroups = [] | "
      ".guests.requiredFoodRate = 1 | .guests.chairGroups = [] | .zones = [.zones[] | select(.guid == \\\"r1-zone-chef-sushi\\\" "
      "or .guid == \\\"r1-zone-chef-ramen\\\" or .guid == \\\"r1-zone-chair-w1\\\" or .guid == \\\"r1-zone-slot-1\\\") | "
      ".alwaysUnlocked = true]";
  const std::string stall =
      "jq \"" + floor + "\" \"$VELMORA_CONTENT/levels/restaurant1.json\" > \"$DIR/stall.json\" && ";
  auto run = Shell(stall + WindowRun("--mute --minutes 1 --level \"$DIR/stall.json\""));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Played> played = ReadSoundTrace(Path("sounds.jsonl"));
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const Played& p) { return p.sound == "DishDiscarded"; }))
      << "no dish left the full belt with its sound in a minute";
}

TEST_F(ProgramRun, WithoutASoundCardOnlyOurOwnLineReachesStandardError) {
  // ALSA with no card behind it: without care its library prints a dozen lines of its own.
  auto run = Shell(
      "command -v xvfb-run >/dev/null || exit 99; SDL_AUDIODRIVER=alsa AUDIODEV=no-such-card xvfb-run -a -n $(($$ % 500 + 200)) \"$VELMORA\" "
      "--minutes 0.05 --data-dir \"$DIR/data\"");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = TextLines(run.err);
  ASSERT_LE(lines.size(), 1u) << run.err;
  if (!lines.empty()) {
    EXPECT_NE(lines[0].find("playing silently"), std::string::npos) << run.err;
  }
}

}  // namespace
