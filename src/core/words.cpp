#include "core/words.h"

namespace {

struct WordPair {
  const char* japanese;
  const char* english;
};

constexpr WordPair kWords[] = {
    {"フルスクリーンモードで起動しますか?", "Play in full screen?"},
    {"スクリーン設定", "Screen"},
    {"はい", "Yes"},
    {"いいえ", "No"},
    {"ポラリム体験版", "Polarim Trial Edition"},
    {"マップデータ読み込みエラー", "The stage map could not be read."},
    {"エラー", "Error"},
    {"一時停止", "Paused"},
    {"ゲームに戻る", "Back to the game"},
    {"タイトルへ戻る", "Back to the title"},
    {"終了する", "Quit"},
};
static_assert(sizeof kWords / sizeof kWords[0] == static_cast<int>(Word::kCount), "one row per word");

}  // namespace

const char* Words(Word word, Language language) {
  const int i = static_cast<int>(word);
  if (i < 0 || i >= static_cast<int>(Word::kCount)) return "";
  return language == Language::kEnglish ? kWords[i].english : kWords[i].japanese;
}

const char* Words(Word word) { return Words(word, CurrentLanguage()); }
