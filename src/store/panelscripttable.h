#pragma once

// The panel kinds and the base names of their scripts: the seed rows of
// ProjectNameId, ascending ids. Kept apart from the database code so that
// the instrument simulator, which does not link the program, names a disc's
// panel as the program does.
namespace DbSchema {

struct PanelScript
{
    int id;           // panel kind id
    const char* name; // base name of the panel's script
};

inline constexpr PanelScript kPanelScripts[] = {
    {50, "zonghezhenduan"},
    {51, "mazuiqianjiancha"},
    {52, "jizhongzheng"},
    {53, "ganzangzuhe"},
    {54, "jibingzhenduan"},
    {55, "jiankangtaozu"},
    {56, "feileiguchun"},
    {57, "dianjiezhi"},
    {58, "shengong"},
    {59, "xinjimei"},
    {60, "ganshenjiancha"},
    {61, "gangongjiancha"},
    {62, "shengongjiancha"},
    {63, "shoushuqianjiance2"},
    {64, "fucha2xiang"},
    {65, "fucha3xiang"},
    {66, "dadongwu"},
    {67, "xuean"},
    {68, "yichong"},
    {69, "tangzhibanguangansuan"},
    {70, "dianjiezhijiance"},
    {71, "yixianyan"},
    {72, "xinjizhongzheng"},
    {73, "tangniaobing"},
    {74, "shengongjiance"},
    {75, "majiance"},
    {76, "dianjiezhisixiang"},
    {77, "jiankang19xiang"},
    {79, "tba"},
    {80, "zonghe23xiang"},
    {81, "zonghe24xiang"},
    {82, "zonghe24xiangnew"},
    {83, "yixianyannew"},
    {84, "ningxue4xiang"},
    {85, "yanzheng"},
    {86, "xueqi"},
    {87, "yanzheng2023"},
    {88, "jiankangjiancha"},
    {89, "zonghejiancha7"},
    {90, "zonghejiancha5"},
    {91, "xueqinew"},
    {92, "gangongjiancha4"},
    {93, "shengongjiancha6"},
    {94, "shuqianjiancha4"},
    {95, "majiancha4"},
    {96, "dianjiezhi42"},
    {97, "zonghe24xiangnew195"},
    {98, "jiankang19xiang155"},
    {99, "jiankangjiancha145"},
    {100, "tangniaobing4"},
    {101, "yichong124"},
    {102, "dadongwu103"},
    {103, "yixianyannew72"},
    {104, "yanzheng103"},
    {105, "ningxue4xiang4"},
    {106, "ganshenjiancha94"},
    {107, "yanzheng62"},
    {108, "dazonghejiancha"},
    {109, "jiankangtaozu134"},
    {110, "mazuiqianjiancha73"},
    {111, "shoushuqianjiance92"},
    {999, "neibudianjiezhi"},
};

} // namespace DbSchema
