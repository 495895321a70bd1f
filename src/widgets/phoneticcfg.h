#pragma once

#include "pinyindictionary.h"

// The pinyin dictionary "./pinyin/ziku", read once per process: each line
// is a candidate text followed by its pinyin in lower-case letters, ended
// by CR LF. The dictionary holds every candidate under its pinyin; the
// candidates of one pinyin come back newest first, in reverse file order.
class PhoneticCfg
{
public:
    static PhoneticCfg* Instance();
    static void resetInstanceForTest();
    // Starts reading the dictionary on a thread of its own, so that the first
    // pinyin keyboard finds it read rather than reading it as it opens (a
    // dictionary of 17,000 lines). Called from the GUI thread; nothing when
    // the dictionary is read or being read already.
    static void readAhead();

    // A shared (copy-on-write) copy of the dictionary.
    void Load(PinyinDictionary& out);
    void load();

    static const char* const FILE_NAME;

private:
    PhoneticCfg();

    PinyinDictionary m_dictionary;
};
