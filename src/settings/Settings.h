// Every value the game keeps in the preference store, under its key and in its encoding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A static facade over the store installed with engine::Application::SetPreferences. Keys
/// of the saved game end in SaveMode, so the two save modes never share a value. Without an
/// installed store an error is logged (once until a store appears) and the facade behaves
/// as an empty store that keeps nothing: reads give their defaults, writes are dropped.
class Settings {
  public:
    static constexpr std::string_view SEARCH_NUM = "SEARCH_NUM";
    static constexpr std::string_view SHUFFE_NUM = "SHUFFE_NUM";
    static constexpr std::string_view TIME_NUM = "TIME_NUM";
    static constexpr std::string_view HAS_SAVE = "HAS_SAVE";
    static constexpr std::string_view GAME_MODE = "GAME_MODE";
    static constexpr std::string_view DIFFICULT_LEVER = "DIFFICULT_LEVER";
    static constexpr std::string_view LEVEL = "LEVEL";
    static constexpr std::string_view SCORE = "SCORE";
    static constexpr std::string_view REMAIN_TIME = "REMAIN_TIME";
    static constexpr std::string_view PAIR_NUM = "PAIR_NUM";
    static constexpr std::string_view MATRIX = "MATRIX";
    static constexpr std::string_view DEAL = "DEAL";  // the saved game's deal code
    static constexpr std::string_view THEME = "THEME";
    static constexpr std::string_view THEME_PATH = "CardSprites";
    static constexpr std::string_view THEME_PATH2 = "CardSprites2";
    static constexpr std::string_view CURRENT_THEME = "CURRENT_THEME";
    static constexpr std::string_view THEME_CHANGED = "ThemeChanged";
    // Keys other parts of the game read and write directly, without the save mode.
    static constexpr std::string_view MUSIC = "Music";  // int, 1 = on; absent = on
    static constexpr std::string_view SOUND = "Sound";  // int, 1 = on; absent = on
    static constexpr std::string_view PRIVACY_STATEMENT = "PrivacyStatement";  // 1 = accepted
    // boolean; absent = off: each new level waits for a board the solver can clear
    static constexpr std::string_view CLEARABLE_BOARDS = "ClearableBoards";
    static constexpr std::string_view UNLOCK = "unlock";  // after a theme's id; boolean

    /// Which saved game the keys below address (0 or 1). Not stored: 0 at every start.
    static int SaveMode();
    static void SetSaveMode(int saveMode);
    /// key followed by SaveMode in decimal, e.g. "SCORE1".
    static std::string SaveModeKey(std::string_view key);
    /// The best score's key: the GameMode name followed by the DifficultLevel name.
    static std::string BestScoreKey(std::string_view gameModeName,
                                    std::string_view difficultLevelName);

    // The saved game's counts, absent values reading as 0.
    static int SearchNum() { return GetSaveModeInt(SEARCH_NUM); }
    static void SetSearchNum(int value) { SetSaveModeInt(SEARCH_NUM, value); }
    static int ShuffeNum() { return GetSaveModeInt(SHUFFE_NUM); }
    static void SetShuffeNum(int value) { SetSaveModeInt(SHUFFE_NUM, value); }
    static int TimeNum() { return GetSaveModeInt(TIME_NUM); }
    static void SetTimeNum(int value) { SetSaveModeInt(TIME_NUM, value); }
    static int HasSave() { return GetSaveModeInt(HAS_SAVE); }
    static void SetHasSave(int value) { SetSaveModeInt(HAS_SAVE, value); }
    static int GameMode() { return GetSaveModeInt(GAME_MODE); }
    static void SetGameMode(int value) { SetSaveModeInt(GAME_MODE, value); }
    static int DifficultLevel() { return GetSaveModeInt(DIFFICULT_LEVER); }
    static void SetDifficultLevel(int value) { SetSaveModeInt(DIFFICULT_LEVER, value); }
    static int Level() { return GetSaveModeInt(LEVEL); }
    static void SetLevel(int value) { SetSaveModeInt(LEVEL, value); }
    static int Score() { return GetSaveModeInt(SCORE); }
    static void SetScore(int value) { SetSaveModeInt(SCORE, value); }
    static int RemainTime() { return GetSaveModeInt(REMAIN_TIME); }
    static void SetRemainTime(int value) { SetSaveModeInt(REMAIN_TIME, value); }
    static int PairNum() { return GetSaveModeInt(PAIR_NUM); }
    static void SetPairNum(int value) { SetSaveModeInt(PAIR_NUM, value); }

    static void AddSearch(int value) { SetSearchNum(SearchNum() + value); }
    static void SpendSearch(int value) { SetSearchNum(SearchNum() - value); }
    static void AddShuffe(int value) { SetShuffeNum(ShuffeNum() + value); }
    static void SpendShuffe(int value) { SetShuffeNum(ShuffeNum() - value); }
    static void AddTime(int value) { SetTimeNum(TimeNum() + value); }
    static void SpendTime(int value) { SetTimeNum(TimeNum() - value); }

    /// The saved board, row-major with its border; empty when absent or damaged.
    static std::vector<int32_t> Matrix();
    static void SetMatrix(std::span<const int32_t> values);

    /// The saved game's deal code as stored; empty when absent.
    static std::string Deal();
    static void SetDeal(std::string_view code);

    static std::string Theme();
    static void SetTheme(std::string_view value);
    /// The id of the chosen theme, none when never chosen in this save mode.
    static std::optional<std::string> CurrentTheme();
    static void SetCurrentTheme(std::string_view themeId);
    static bool ThemeChanged() { return GetBool(THEME_CHANGED); }
    static bool ClearableBoards() { return GetBool(CLEARABLE_BOARDS); }
    static void SetThemeChanged(bool value) { SetBool(THEME_CHANGED, value); }

    /// The boolean encoding: true exactly when the stored int is 1.
    static bool GetBool(std::string_view key);
    /// Stores 1 or 0. False when nothing could be stored (no store, or the store failed).
    static bool SetBool(std::string_view key, bool value);

  private:
    static int GetSaveModeInt(std::string_view key);
    static void SetSaveModeInt(std::string_view key, int value);
};
