/*
 * Drives the replay tool. It parses the command line into ReplayOptions and configures the media
 * layer: headless on a virtual clock, or in a window on the real clock when running realtime or
 * recording. It then runs the game's main loop with two hooks that share one ReplayRun.
 * BeforeFrame supplies each frame's input from the monkey, from the script, or not at all when
 * live input is being recorded, and it ends the loop at the frame limit or after a broken
 * invariant. AfterScene writes the trace row, screenshots, recording and audio capture, and runs
 * the monkey's checks. RunReplay then prints summaries and writes the recording.
 */
#include "replay/replay.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/player_settings.h"
#include "core/scene.h"
#include "media/media.h"
#include "media/media_testing.h"
#include "replay/input_script.h"
#include "replay/monkey.h"
#include "shell/main_loop.h"
#include "shell/save_folder.h"

const char kReplayUsage[] =
    "usage: polarim-replay --frames N [--input FILE] [--seed S] [--data DIR] [--start WHERE]\n"
    "         [--campaign] [--lang ja|en] [--trace FILE] [--shot F:FILE.png]... [--audio FILE.wav]\n"
    "         [--realtime] [--record FILE]\n"
    "         [--monkey SEED]   (random input from SEED, invariants checked every frame; exit code 3\n"
    "                            when one breaks)\n"
    "         [--monkey-stay]   (with --monkey: every new run, after a pause exit, a game over or an\n"
    "                            ending, goes back to --start instead of the splash)\n"
    "         [--monkey-rare-pause] (with --monkey: the pause pressed a sixteenth as often in stage\n"
    "                            play and boss fights)\n"
    "  --data DIR          the dat/ tree to read, and to save into (default: the built or installed data,\n"
    "                      saving into a temporary folder removed at the end)\n"
    "  --lang ja|en        the language to play in (Japanese unless given; the locale is never read)\n"
    "  --audio FILE.wav    the mixed sound at the settings' volumes, a frame's share after every frame\n"
    "                      (16-bit stereo, 44.1 kHz); the clipped samples are counted on stderr\n";

namespace {

// Rejects empty text, trailing characters and negative values: "12x" and "-1" fail, while "0"
// passes.
bool ParseLong(const char* s, long* out) {
  char* end = nullptr;
  const long v = strtol(s, &end, 10);
  if (end == s || *end != '\0' || v < 0) return false;
  *out = v;
  return true;
}

// Without --data a replay must never touch the player's saves: it saves into a folder of its own,
// removed when the run ends.
class TemporarySaveFolder {
 public:
  // mkdtemp replaces the six X's in place with a unique suffix and creates the folder. On any
  // failure `path_` stays empty, so the destructor then removes nothing.
  bool Make() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "polarim-replay-XXXXXX").string();
    if (!error && mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    return !path_.empty();
  }
  // Runs when RunReplay returns, so the saves last for the whole main loop and are removed on
  // every return that follows the folder's creation.
  ~TemporarySaveFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// State shared by both main-loop hooks through their user pointer. It lives on RunReplay's stack
// for the whole loop.
struct ReplayRun {
  const ReplayOptions* options;
  InputScript script;
  // Passed as the scripted pad count: 1 when any range holds a pad bit, otherwise 0.
  int scriptPadCount = 0;
  FILE* trace = nullptr;
  std::string row;
  // Recording: the held names of each frame, as one bit per entry of kInputNames.
  std::vector<unsigned> recorded;
  Monkey* monkey = nullptr;
  std::string broken;  // the invariant the monkey found broken
  // Stays -1 until a check fails. Once it is set, BeforeFrame stops the loop before the next
  // frame.
  long brokenFrame = -1;
};

bool BeforeFrame(void* user, long frame) {
  auto* run = static_cast<ReplayRun*>(user);
  // Returning false ends the main loop. With --frames 100, for example, frames 0..99 run and frame
  // 100 stops it.
  if (frame >= run->options->frames || run->brokenFrame >= 0) return false;
  if (run->monkey) {
    unsigned char keys[256];
    int bits = 0;
    run->monkey->Input(keys, &bits);
    // The monkey always reports one pad, because its holds cover the pad bits as well.
    SetScriptedInput(keys, bits, 1);
  } else if (run->options->recordPath.empty()) {
    unsigned char keys[256];
    int bits = 0;
    run->script.Held(frame, keys, &bits);
    SetScriptedInput(keys, bits, run->scriptPadCount);
    // Queued before the frame runs, so the focus loss lands in the first frame of its range.
    if (run->script.FocusLostAt(frame)) PushFocusLossEvent();
  }
  return true;
}

void RecordFrame(ReplayRun* run) {
  unsigned char keys[256] = {};
  int bits = 0;
  LiveInputSnapshot(keys, &bits);
  unsigned held = 0;
  for (int i = 0; i < kInputNameCount; ++i) {
    const InputName& n = kInputNames[i];
    // Bit i of `held` stands for entry i of kInputNames, and all 24 names fit in an unsigned. A
    // key counts as down only when its snapshot byte is 1.
    const bool down = n.key >= 0 ? keys[n.key] == 1 : ((bits >> n.padBit) & 1) != 0;
    if (down) held |= 1u << i;
  }
  run->recorded.push_back(held);
}

void AfterScene(void* user, long frame) {
  auto* run = static_cast<ReplayRun*>(user);
  if (run->trace) {
    TraceRow(frame, &run->row);
    fputs(run->row.c_str(), run->trace);
    fputc('\n', run->trace);
  }
  for (const auto& [shotFrame, path] : run->options->shots) {
    // Several shots may name the same frame, and each one is written. A failed write is only
    // reported and the run goes on.
    if (shotFrame == frame && SaveBackBufferPng(path.c_str()) != 0) {
      fprintf(stderr, "polarim-replay: could not write %s\n", path.c_str());
    }
  }
  if (!run->options->recordPath.empty()) RecordFrame(run);
  if (!run->options->audioPath.empty()) CaptureMixedFrame();
  // KeepPlaying runs only after a passing check, so the state that broke an invariant is left as
  // it was found when the loop stops.
  if (run->monkey) {
    if (!run->monkey->Check(&run->broken)) {
      run->brokenFrame = frame;
    } else {
      run->monkey->KeepPlaying();
    }
  }
}

// Writes the recorded frames as held ranges, one line per name and run of frames.
bool WriteRecording(const ReplayRun& run) {
  FILE* out = fopen(run.options->recordPath.c_str(), "w");
  if (!out) return false;
  fprintf(out, "# recorded input: FROM[-TO] NAME\n");
  const long frames = static_cast<long>(run.recorded.size());
  for (int i = 0; i < kInputNameCount; ++i) {
    long start = -1;
    // Goes one past the last frame so that a hold still down at the end is closed and written.
    for (long f = 0; f <= frames; ++f) {
      const bool down = f < frames && (run.recorded[f] >> i) & 1u;
      if (down && start < 0) start = f;
      if (!down && start >= 0) {
        // A one-frame hold is written as a single frame: Z down in frame 4 alone gives "4 Z", and
        // in frames 4..9 gives "4-9 Z". Lines are grouped by name rather than sorted by frame,
        // which the parser accepts.
        if (f - 1 == start) {
          fprintf(out, "%ld %s\n", start, kInputNames[i].name);
        } else {
          fprintf(out, "%ld-%ld %s\n", start, f - 1, kInputNames[i].name);
        }
        start = -1;
      }
    }
  }
  return fclose(out) == 0;
}

}  // namespace

bool ParseReplayArgs(int argc, char** argv, ReplayOptions* options, std::string* error) {
  bool haveFrames = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const bool hasValue = i + 1 < argc;
    // Consumes the next argument; it is called only after `hasValue` has confirmed that one
    // exists.
    auto value = [&]() -> const char* { return argv[++i]; };
    if (!strcmp(arg, "--realtime")) {
      options->realtime = true;
    } else if (!strcmp(arg, "--monkey-stay")) {
      options->monkeyStay = true;
    } else if (!strcmp(arg, "--monkey-rare-pause")) {
      options->monkeyRarePause = true;
    } else if (!strcmp(arg, "--campaign")) {
      options->campaign = true;
    } else if (!hasValue) {
      *error = std::string("missing value after ") + arg;
      return false;
    } else if (!strcmp(arg, "--monkey")) {
      long seed = 0;
      // The comma expression sets the error and returns false in a single statement.
      if (!ParseLong(value(), &seed)) return *error = "--monkey takes a whole number", false;
      options->monkey = true;
      options->monkeySeed = static_cast<unsigned>(seed);
    } else if (!strcmp(arg, "--frames")) {
      if (!ParseLong(value(), &options->frames)) return *error = "--frames takes a whole number", false;
      haveFrames = true;
    } else if (!strcmp(arg, "--input")) {
      options->inputPath = value();
    } else if (!strcmp(arg, "--seed")) {
      long seed = 0;
      if (!ParseLong(value(), &seed)) return *error = "--seed takes a whole number", false;
      options->seed = static_cast<unsigned>(seed);
    } else if (!strcmp(arg, "--lang")) {
      if (!ParseLanguage(value(), &options->language)) return *error = "--lang takes ja or en", false;
    } else if (!strcmp(arg, "--data")) {
      options->dataDir = value();
    } else if (!strcmp(arg, "--trace")) {
      options->tracePath = value();
    } else if (!strcmp(arg, "--audio")) {
      options->audioPath = value();
    } else if (!strcmp(arg, "--record")) {
      options->recordPath = value();
    } else if (!strcmp(arg, "--start")) {
      const char* where = value();
      std::string why;
      if (!ParseStartPoint(where, &options->start, &why)) {
        return *error = std::string("cannot start at ") + where + ": " + why, false;
      }
    } else if (!strcmp(arg, "--shot")) {
      const std::string shot = value();
      const size_t colon = shot.find(':');
      long frame = 0;
      // Needs a frame number before the first colon and a non-empty file name after it. So "10:"
      // and "x:a.png" fail, while "10:a:b.png" keeps "a:b.png" as the file.
      if (colon == std::string::npos || !ParseLong(shot.substr(0, colon).c_str(), &frame) ||
          colon + 1 == shot.size()) {
        *error = "--shot takes FRAME:FILE.png";
        return false;
      }
      options->shots.emplace_back(frame, shot.substr(colon + 1));
    } else {
      *error = std::string("unknown option ") + arg;
      return false;
    }
  }
  // --frames may appear anywhere, so it is checked only after the loop; a later --frames overrides
  // an earlier one.
  if (!haveFrames) {
    *error = "--frames N is required";
    return false;
  }
  // The two monkey modifiers are refused without --monkey rather than silently ignored.
  if ((options->monkeyStay || options->monkeyRarePause) && !options->monkey) {
    *error = "--monkey-stay and --monkey-rare-pause go with --monkey";
    return false;
  }
  return true;
}

int RunReplay(const ReplayOptions& options) {
  ReplayRun run;
  run.options = &options;
  if (!options.inputPath.empty()) {
    std::string error;
    if (!LoadInputScript(options.inputPath.c_str(), &run.script, &error)) {
      fprintf(stderr, "polarim-replay: %s: %s\n", options.inputPath.c_str(), error.c_str());
      return 2;
    }
    for (const HeldRange& r : run.script.ranges) {
      if (r.padBits) run.scriptPadCount = 1;
    }
  }

  const bool recording = !options.recordPath.empty();
  // Recording needs live input, and therefore a window and the real clock. A plain replay runs
  // headless on a virtual clock.
  const bool window = options.realtime || recording;
  MediaConfig config;
  config.video = window ? VideoSource::Window : VideoSource::Headless;
  config.clock = window ? ClockSource::Real : ClockSource::Virtual;
  config.input = recording ? InputSource::Live : InputSource::Scripted;
  // The seed comes from --seed and never from the clock, so the same options give the same seed.
  config.seedFromClock = false;
  config.seed = options.seed;
  config.dataDir = options.dataDir.empty() ? nullptr : options.dataDir.c_str();
  config.mixCapturePath = options.audioPath.empty() ? nullptr : options.audioPath.c_str();
  TemporarySaveFolder saves;
  if (options.dataDir.empty()) {
    if (!saves.Make()) {
      fprintf(stderr, "polarim-replay: no temporary folder for the saves could be made\n");
      return 1;
    }
    // Points into the string held by `saves`, which lives until RunReplay returns.
    config.saveDir = saves.path().c_str();
  }
  ConfigureMedia(config);
  CopySaveDefaults();    // nothing to do when the saves are the data tree's
  LoadPlayerSettings();  // none in a fresh temporary save folder: the defaults
  if (window) ChangeWindowMode(1);

  if (!options.tracePath.empty()) {
    run.trace = fopen(options.tracePath.c_str(), "w");
    if (!run.trace) {
      fprintf(stderr, "polarim-replay: cannot write %s\n", options.tracePath.c_str());
      return 1;
    }
    for (int i = 0; i < kTraceColumnCount; ++i) {
      fputs(kTraceColumns[i], run.trace);
      fputc(i + 1 < kTraceColumnCount ? '\t' : '\n', run.trace);
    }
  }

  // Constructed even without --monkey so that its lifetime covers the main loop; it is only wired
  // in when asked for.
  Monkey monkey(options.monkeySeed);
  if (options.monkey) {
    run.monkey = &monkey;
    if (options.monkeyStay) monkey.StayAt(options.start);
    if (options.monkeyRarePause) monkey.RarePause();
    // Called after ConfigureMedia, as WatchWrites requires, so the save path it resolves is the
    // configured one.
    Monkey::WatchWrites();
  }
  const long residentAtStart = ResidentKilobytes();
  // Japanese unless asked: the machine's locale never changes a replay.
  SetLanguage(options.language);
  SetStartPoint(options.start);
  CampaignRoute = options.campaign;
  // A nonzero code means the media layer did not start, and the loop never runs.
  int code = StartGameScreen();
  if (code == 0) {
    MainLoopHooks hooks;
    hooks.beforeFrame = BeforeFrame;
    hooks.afterScene = AfterScene;
    hooks.user = &run;
    code = RunMainLoop(hooks);
  } else {
    fprintf(stderr, "polarim-replay: the media layer could not start\n");
  }
  if (run.trace) fclose(run.trace);
  if (!options.audioPath.empty())
    fprintf(stderr, "polarim-replay: %ld clipped samples in the mixed sound\n", CapturedClippedSamples());
  if (run.monkey) {
    fprintf(stderr,
            "polarim-replay: monkey seed %u: %ld frames, %ld invariant checks, %ld frames of stage play, "
            "%ld frames of boss fight, %ld exits turned back, %ld runs sent back to the start, resident "
            "memory %ld kB at the start and %ld kB at the end\n",
            options.monkeySeed, LoopFrames(), monkey.checks(), monkey.stageFrames(), monkey.bossFrames(),
            monkey.exits(), monkey.homeReturns(), residentAtStart, ResidentKilobytes());
    // A broken invariant takes precedence over the loop's own exit code and skips writing the
    // recording.
    if (run.brokenFrame >= 0) {
      fprintf(stderr, "polarim-replay: monkey seed %u: invariant broken at frame %ld: %s\n",
              options.monkeySeed, run.brokenFrame, run.broken.c_str());
      return kMonkeyInvariantBroken;
    }
  }
  // Written only after the loop, from the frames that AfterScene gathered.
  if (recording && !WriteRecording(run)) {
    fprintf(stderr, "polarim-replay: cannot write %s\n", options.recordPath.c_str());
    return 1;
  }
  return code;
}
