// The words a picture shows, from its name: a small phrase book for the names the game uses, and a
// readable form of any other name. Chinese variants ("_CN", "Cn", "ShopSceneC/", a trailing "C" or "cn")
// get the Chinese phrase.
#pragma once

#include <string>

namespace art {

// The file's base name without its extension, folder and variant marks, in lower case letters and digits
// ("ShopSceneC/ENDLESSMODEbtn_CN.png" → "endlessmode").
std::string nameKey(const std::string& path);
bool isChineseVariant(const std::string& path);
// The phrase for the picture, in English or Chinese as its name asks.
std::string wordsFor(const std::string& path);
// True when the phrase book knows the name, so its words are meant to be read (a panel's title);
// otherwise wordsFor only makes the file name readable.
bool hasPhrase(const std::string& path);

}  // namespace art
