// The start option: after boot loading and the run reset, the game goes to the chosen stage start, boss
// area start or story part instead of the splash. Nothing else changes; the music manager is put in the
// state the usual route would have left it in, so the scene's own track starts.
#include "shell/start_point.h"

#include <cstdlib>
#include <utility>

#include "audio/sound.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "stage/stage_tables.h"

const char kStartOptionHelp[] =
    "  --start stage:S     begin at the start of stage S (1-6) instead of the splash\n"
    "  --start boss:S      begin at the boss area of stage S\n"
    "  --start story:S:P   begin with part P of stage S's story: 1:1 (the opening), S:2 and S:3\n"
    "                      (before and after stage S's boss), 5:4 and 6:4 (the endings after\n"
    "                      stage 5 and stage 6)\n";

namespace {

StartPoint Pending;

// A whole number lo..hi followed by `end`; the position after it, or null.
const char* ReadNumber(const char* s, int lo, int hi, char end, int* out) {
  if (*s < '0' || *s > '9') return nullptr;
  char* stop = nullptr;
  const long v = std::strtol(s, &stop, 10);
  if (*stop != end || v < lo || v > hi) return nullptr;
  *out = static_cast<int>(v);
  return stop;
}

bool StartsWith(const char* s, const char* prefix, const char** rest) {
  for (; *prefix; ++s, ++prefix) {
    if (*s != *prefix) return false;
  }
  *rest = s;
  return true;
}

}  // namespace

bool StoryPartHasScript(int stage, int part) {
  switch (part) {
    case 1:
      return stage == 1;
    case 2:
    case 3:
      return stage >= 1 && stage <= 6;
    case 4:
      return stage == 5 || stage == 6;
    default:
      return false;
  }
}

bool ParseStartPoint(const char* text, StartPoint* out, std::string* why) {
  auto refuse = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  const char kForms[] = "WHERE is stage:S, boss:S (S 1-6) or story:S:P (P 1-4)";
  if (text == nullptr) return refuse(kForms);
  StartPoint p;
  const char* rest = nullptr;
  if (StartsWith(text, "stage:", &rest)) {
    p.kind = StartPoint::kStage;
    if (!ReadNumber(rest, 1, 6, '\0', &p.stage)) return refuse(kForms);
  } else if (StartsWith(text, "boss:", &rest)) {
    p.kind = StartPoint::kBoss;
    if (!ReadNumber(rest, 1, 6, '\0', &p.stage)) return refuse(kForms);
  } else if (StartsWith(text, "story:", &rest)) {
    p.kind = StartPoint::kStory;
    const char* after = ReadNumber(rest, 1, 6, ':', &p.stage);
    if (!after || !ReadNumber(after + 1, 1, 4, '\0', &p.part)) return refuse(kForms);
    if (!StoryPartHasScript(p.stage, p.part)) {
      return refuse("stage " + std::to_string(p.stage) + "'s story has no part " + std::to_string(p.part) +
                    " (its parts: 1:1, S:2 and S:3 for every stage S, 5:4 and 6:4 for the endings)");
    }
  } else {
    return refuse(kForms);
  }
  *out = p;
  return true;
}

void SetStartPoint(const StartPoint& point) { Pending = point; }

void ApplyStartPoint() {
  if (Pending.kind == StartPoint::kSplash) return;
  const StartPoint p = Pending;
  Pending = StartPoint{};
  // A story's part 4 is the ending that follows stage S: by then the stage index has moved on to S.
  StageRun.StageIndex = p.kind == StartPoint::kStory && p.part == 4 ? p.stage : p.stage - 1;
  switch (p.kind) {
    case StartPoint::kStage:
      GameState = 19;
      MusicState = 2;  // as when a stage is chosen from the title
      break;
    case StartPoint::kBoss:
      GameState = 24;
      MusicState = 8;  // as when a story part leads into the boss area
      SetBossMusicLoop(p.stage - 1);
      break;
    case StartPoint::kStory: {
      static constexpr int kLoadStates[4] = {12, 14, 16, 35};
      GameState = kLoadStates[p.part - 1];
      MusicState = p.part == 4 ? 17 : 2;
      break;
    }
    case StartPoint::kSplash:
      break;
  }
}
