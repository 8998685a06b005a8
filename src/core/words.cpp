/*
 * Looks up each Word in a table of Japanese and English text indexed by the enum's value. The rows
 * must stay in the enum's order, since the index is their only link; the static assertion catches
 * a wrong row count but not two swapped rows.
 */
#include "core/words.h"

namespace {

struct WordPair {
  const char* japanese;
  const char* english;
};

// Rows with %s or %d are printf formats whose arguments must match in both columns; the
// language-name row holds each language's own name in that language's column.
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
    // The settings screen
    {"その他の設定", "More Settings"},
    {"パッド", "Joypad"},
    {"フルスクリーン", "Full screen"},
    {"音楽", "Music"},
    {"効果音", "Sound effects"},
    {"他のウィンドウで一時停止", "Pause when in background"},
    {"言語", "Language"},
    {"キーを初期設定に戻す", "Restore the default keys"},
    {"戻る", "Back"},
    {"オン", "On"},
    {"オフ", "Off"},
    {"鳴らす", "On"},
    {"消音", "Muted"},
    {"キー: ", "Key: "},
    {"キーを押してください", "Press the new key"},
    {"キーを初期設定に戻しました", "The default keys are back."},
    {"キーの変更をやめました", "Key change cancelled."},
    {"%s は「%s」が使っています", "%s is already taken by %s."},
    {"↑↓ 選ぶ   Z・Enter 決定   Esc・BackSpace 戻る",
     "Up/Down: choose   Z/Enter: confirm   Esc/Backspace: back"},
    {"下", "Down"},
    {"左", "Left"},
    {"右", "Right"},
    {"上", "Up"},
    {"攻撃", "Attack"},
    {"ジャンプ", "Jump"},
    {"アンカー", "Anchor"},
    {"スタート", "Start"},
    {"ボム", "Bomb"},
    {"十字キー下", "D-pad down"},
    {"十字キー左", "D-pad left"},
    {"十字キー右", "D-pad right"},
    {"十字キー上", "D-pad up"},
    {"%02d = ボタン%d (%s)", "%02d = button %d (%s)"},
    {"左スティック", "left stick"},
    {"右スティック", "right stick"},
    {"日本語", "English"},
    {"（次回の起動から）", " (from the next start)"},
    // The options screen
    {"Tab: その他の設定", "Tab: More settings"},
    {"保存しました", "Saved"},
    // The damaged-save notice
    {"セーブファイルが読めないため、初期設定で始めます",
     "A save file could not be read, so the game starts with the defaults."},
    // Faults
    {"不明なメニューが選択されました", "An unknown menu item was chosen"},
    {"CheckStatePadに渡した値が不正です", "CheckStatePad was given a value it does not know"},
};
static_assert(sizeof kWords / sizeof kWords[0] == static_cast<int>(Word::kCount), "one row per word");

}  // namespace

const char* Words(Word word, Language language) {
  const int i = static_cast<int>(word);
  // An out-of-range value such as Word::kCount gives an empty string rather than reading past the
  // table.
  if (i < 0 || i >= static_cast<int>(Word::kCount)) return "";
  return language == Language::kEnglish ? kWords[i].english : kWords[i].japanese;
}

// Reads the language at call time, so a pointer fetched before SetLanguage keeps the earlier
// language's text.
const char* Words(Word word) { return Words(word, CurrentLanguage()); }
