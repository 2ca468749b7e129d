/*
 * Turns a picture's path into display text. The path is cut to its base name, variant and button
 * marks are stripped, and the rest, in lower case, is looked up in a fixed table, first whole and
 * then by its beginning. The language is decided separately from the raw path, because stripping
 * removes the very marks that tell it. A name the table does not match is split into capitalised
 * words instead. The table is the only shared state and never changes, so calls may come in any
 * order.
 */
#include "tools/art_pack/words.h"

#include <cctype>
#include <map>
#include <utility>

namespace art {
namespace {

// The folder is cut before the dot is sought, so a dot in a folder name does not count. Only the
// last extension goes: "ui/a.b.png" gives "a.b".
std::string baseStem(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = stem.find_last_of('.');
    return dot == std::string::npos ? stem : stem.substr(0, dot);
}

bool endsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void eraseAll(std::string& text, const std::string& piece) {
    // Each search restarts at the beginning, so a piece formed by joining the two sides of an
    // erased one goes too. The piece must not be empty: an empty one is found every time and the
    // loop would not end.
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece)) text.erase(at, piece.size());
}

// Keys must have the form nameKey returns, lower-case letters and digits with the marks gone, or
// no exact lookup reaches them. The map's sorted order matters to the prefix scan in wordsFor: a
// shorter key comes before a longer one that starts with it.
const std::map<std::string, std::pair<const char*, const char*>>& phrases() {
    static const std::map<std::string, std::pair<const char*, const char*>> book = {
        {"pause", {"Paused", "暂停"}},
        {"continue", {"Continue", "继续"}},
        {"completed", {"Level Complete!", "过关!"}},
        {"tryagain", {"Try Again", "再试一次"}},
        {"play", {"PLAY", "开始"}},
        {"rush", {"VORMAK", "沃尔马克"}},
        {"settingbannerhome", {"Settings", "设置"}},
        {"settingbanner", {"Settings", "设置"}},
        {"feedback", {"Feedback", "反馈"}},
        {"rate", {"Rate Us", "评分"}},
        {"mores", {"More", "更多"}},
        {"more", {"More Games", "更多游戏"}},
        {"shop", {"Shop", "商店"}},
        {"quickstart", {"Quick Start", "快速开始"}},
        {"guide", {"Tutorial", "教程"}},
        {"endlessmode", {"Endless", "无尽模式"}},
        {"endlessmodeunlock", {"Endless Mode Unlocked!", "无尽模式已解锁!"}},
        {"endlesslock", {"Endless Mode Locked", "无尽模式未解锁"}},
        {"endlessover", {"Endless Run Over", "无尽模式结束"}},
        {"endlessword", {"ENDLESS MODE", "无尽模式"}},
        {"taptoshoot", {"Tap to shoot!", "点击射击!"}},
        {"draganddrop", {"Drag and drop!", "拖放使用!"}},
        {"skip", {"Skip", "跳过"}},
        {"text", {"Daily Reward", "每日奖励"}},
        {"fatiguebuy", {"Buy Stamina", "购买体力"}},
        {"fatiguerefill", {"Refill Stamina", "补充体力"}},
        {"fatiguefull", {"Stamina Full", "体力已满"}},
        {"buyammo", {"Buy Ammo", "购买弹药"}},
        {"buyammon", {"Ammo Full", "弹药已满"}},
        {"unbuy", {"Buy", "购买"}},
        {"upgrademax", {"MAX", "满级"}},
        {"gun1name", {"Shotgun", "霰弹枪"}},
        {"gun2name", {"MP5", "冲锋枪"}},
        {"gun3name", {"AK-47", "突击步枪"}},
        {"gun4name", {"Crossbow", "十字弩"}},
        {"gun5name", {"Flamer", "火焰喷射器"}},
        {"gun6name", {"M42", "机枪"}},
        {"name1", {"Meadow", "草原"}},
        {"name2", {"Dark Forest", "暗林"}},
        {"name3", {"Red Canyon", "红峡谷"}},
        {"name4", {"Graveyard", "墓地"}},
        {"level1", {"Meadow", "草原"}},
        {"level2", {"Dark Forest", "暗林"}},
        {"level3", {"Red Canyon", "红峡谷"}},
        {"level4", {"Graveyard", "墓地"}},
        {"no", {"No", "不"}},
        {"levelsign", {"Level", "关卡"}},
        {"loadwordanimation0", {"Loading", "加载中"}},
        {"tabico", {"Guns", "枪械"}},
        {"itemplay", {"Play", "开始"}},
        {"itemshop", {"Shop", "商店"}},
        {"itemsettings", {"Settings", "设置"}},
        {"itemexit", {"Exit", "退出"}},
        {"word", {"Loading", "加载中"}},
        {"home", {"Home", "主页"}},
        {"ok", {"OK", "确定"}},
        {"yes", {"Yes", "是"}},
        {"cancel", {"Cancel", "取消"}},
        {"close", {"Close", "关闭"}},
        {"buy", {"Buy", "购买"}},
        {"equip", {"Equip", "装备"}},
        {"upgrade", {"Upgrade", "升级"}},
        {"back", {"Back", "返回"}},
        {"next", {"Next", "下一关"}},
        {"retry", {"Retry", "重试"}},
        {"restart", {"Restart", "重来"}},
        {"resume", {"Resume", "继续"}},
        {"music", {"Music", "音乐"}},
        {"sound", {"Sound", "音效"}},
        {"exit", {"Exit", "退出"}},
        {"start", {"Start", "开始"}},
        {"free", {"Free", "免费"}},
        {"video", {"Watch Video", "观看视频"}},
        {"signin", {"Daily Reward", "每日奖励"}},
        {"reward", {"Reward", "奖励"}},
        {"claim", {"Claim", "领取"}},
        {"get", {"Get", "领取"}},
        {"loading", {"Loading", "加载中"}},
        {"win", {"Victory!", "胜利!"}},
        {"lose", {"Defeat", "失败"}},
        {"stamina", {"Stamina", "体力"}},
        {"ammo", {"Ammo", "弹药"}},
        {"props", {"Props", "道具"}},
        {"prop", {"Props", "道具"}},
        {"defense", {"Defence", "防御"}},
        {"defence", {"Defence", "防御"}},
        {"guns", {"Guns", "枪械"}},
        {"gun", {"Guns", "枪械"}},
        {"double", {"Double Kill!", "双杀!"}},
        {"later", {"Later", "以后"}},
        {"cross", {"More Games", "更多游戏"}},
        {"new", {"NEW", "新"}},
        {"tabgun", {"Guns", "枪械"}},
        {"tabprop", {"Props", "道具"}},
        {"tabdefense", {"Defence", "防御"}},
        {"unlock", {"Unlock", "解锁"}},
        {"buyone", {"Buy 1", "买一个"}},
        {"level", {"Levels", "关卡"}},
        {"settings", {"Settings", "设置"}},
        {"setting", {"Settings", "设置"}},
        {"confirm", {"OK", "确定"}},
        {"watch", {"Watch", "观看"}},
        {"ad", {"Watch Video", "观看视频"}},
        {"choose", {"Choose a Level", "选择关卡"}},
        {"select", {"Select", "选择"}},
        {"locked", {"Locked", "未解锁"}},
        {"energy", {"Stamina", "体力"}},
    };
    return book;
}

// "ENDLESSMODE" → "Endlessmode", "tryAgain" → "Try Again", "quick_start" → "Quick Start".
std::string readable(const std::string& stem) {
    std::string out;
    bool startWord = true;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        const char c = stem[i];
        if (c == '_' || c == '-' || c == ' ') {
            // A run of separators gives one space, and leading ones give none.
            if (!out.empty() && out.back() != ' ') out += ' ';
            startWord = true;
            continue;
        }
        const bool upper = std::isupper(static_cast<unsigned char>(c));
        const bool prevLower = i > 0 && std::islower(static_cast<unsigned char>(stem[i - 1]));
        // Only a capital right after a lower-case letter opens a word, so runs of capitals stay
        // together and a digit does not split: "gun2Name" becomes "Gun2name".
        if (upper && prevLower && !out.empty() && out.back() != ' ') {
            out += ' ';
            startWord = true;
        }
        out += startWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                         : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        startWord = false;
    }
    return out;
}

std::string withoutMarks(std::string stem) {
    // Marks go wherever they stand in the name. The forms with an underscore come before the bare
    // ones, so that the underscore leaves with its mark.
    for (const char* mark : {"_CNblack", "CNblack", "_CN", "_cn", "CN", "Cn"}) eraseAll(stem, mark);
    for (const char* piece : {"btn", "Btn", "BTN", "button", "Button"}) eraseAll(stem, piece);
    // The length test keeps short names whole: "shopbg" becomes "shop", while "bg" stays.
    if (stem.size() > 4 && (endsWith(stem, "bg") || endsWith(stem, "Bg") || endsWith(stem, "BG"))) stem.erase(stem.size() - 2);
    // Endings can be stacked in any order, so passes repeat until one erases nothing:
    // "play_down_en" loses "_en" in the first pass and "_down" in the second. Each repeat follows
    // an erasure, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        while (!stem.empty() && stem.back() == '_') stem.pop_back();
        for (const std::string end : {"_down", "Down", "_en", "EN", "en", "Black", "black", "C", "cn"}) {
            // An ending is erased only if at least two characters remain before it, so "no_en"
            // becomes "no" but "Men" is kept.
            if (stem.size() >= end.size() + 2 && endsWith(stem, end)) {
                stem.erase(stem.size() - end.size());
                changed = true;
            }
        }
    }
    return stem;
}

}  // namespace

// Needs the path as given, not a nameKey result. "_CN" counts in a folder name too, while the
// other marks are sought in the base name alone. A final "C" after another capital does not count,
// so "MUSIC" is not a variant.
bool isChineseVariant(const std::string& path) {
    const std::string stem = baseStem(path);
    if (path.find("ShopSceneC/") != std::string::npos || path.find("_CN") != std::string::npos) return true;
    if (stem.find("CN") != std::string::npos || stem.find("Cn") != std::string::npos) return true;
    if (endsWith(stem, "cn") && stem.size() > 4) return true;
    // "TextC", "chestsC": a capital C after a lower-case letter ends the name.
    return stem.size() > 2 && stem.back() == 'C' && std::islower(static_cast<unsigned char>(stem[stem.size() - 2]));
}

// May return an empty key, as for "btn.png", which matches no phrase.
std::string nameKey(const std::string& path) {
    std::string key;
    for (char c : withoutMarks(baseStem(path))) {
        if (std::isalnum(static_cast<unsigned char>(c))) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

// Uses the same two tests as wordsFor; change them together, or the two will disagree on which
// names are known.
bool hasPhrase(const std::string& path) {
    const std::string key = nameKey(path);
    const auto& book = phrases();
    if (book.count(key)) return true;
    for (const auto& entry : book) {
        // Phrases under four letters match only as a whole name; otherwise "notice" would count as
        // "no".
        if (entry.first.size() >= 4 && key.rfind(entry.first, 0) == 0) return true;
    }
    return false;
}

std::string wordsFor(const std::string& path) {
    const bool chinese = isChineseVariant(path);
    const std::string key = nameKey(path);
    const auto& book = phrases();
    // The whole key is tried first because the scan below would stop at a shorter phrase:
    // "endlessmodeunlock" would get the text of "endlessmode".
    if (const auto it = book.find(key); it != book.end()) return chinese ? it->second.second : it->second.first;
    // A known phrase at the start of a longer name ("shopbuy" → "Shop").
    for (const auto& [phrase, texts] : book) {
        if (phrase.size() >= 4 && key.rfind(phrase, 0) == 0) return chinese ? texts.second : texts.first;
    }
    // Works from the stem, not the key, since capitals and underscores mark the word breaks. The
    // Chinese flag has no effect here: "redRoof_CN.png" gives "Red Roof".
    return readable(withoutMarks(baseStem(path)));
}

}  // namespace art
