// Full names, organs and meaning notes of the tests, as the reports print them.
#include "analyzeresult.h"

#include <QCoreApplication>

namespace {

// Supplies the texts a report shows beside a test, all looked up by the test's name. Three tables
// of name and text pairs are copied into maps owned by the caller, each copy passing through fill,
// which replaces whatever the map held. The meaning notes take another path: they stay in one
// list, built on first use, which Getsignificance searches row by row before translating the note
// it finds. Map texts are handed out in Chinese as written, while a note follows the installed
// translation. Nothing here changes after it is built, so the lookups may be called in any order.
struct Entry
{
    // Test name as the lookups must spell it, with case, signs and slashes included. A test known
    // under two spellings needs a row for each, as with Ca and Ca2+. The pointer refers to a
    // string literal, so an entry owns nothing and may be copied freely.
    const char* key;
    // UTF-8 bytes, decoded by fill when the map is built, so the source must stay stored and
    // compiled as UTF-8 or the Chinese texts come out garbled. The text is not marked for
    // translation.
    const char* text;
};

// Full names of the biochemistry tests, in insertion order.
const Entry kChemistryNames[] = {
    {"ALB", "白蛋白"},
    {"ALP", "碱性磷酸酶"},
    {"ALT", "丙氨酸氨基转移酶"},
    {"AMY", "淀粉酶"},
    {"AST", "天门冬氨酸氨基转移酶"},
    {"BUN", "尿素氮"},
    {"Ca", "钙"},
    {"Ca2+", "钙"},
    {"CHOL", "总胆固醇"},
    {"CK", "肌酸激酶"},
    {"Cl-", "氯"},
    {"CRE", "肌酐"},
    {"DBIL", "直接胆红素"},
    {"GGT", "γ-谷氨酰基转移酶"},
    {"GLO", "球蛋白"},
    {"GLOB", "球蛋白"},
    {"GLU", "葡萄糖"},
    {"IBIL", "间接胆红素"},
    {"K+", "钾"},
    {"LDH", "乳酸脱氢酶"},
    {"Mg", "镁"},
    {"Mg2+", "镁"},
    {"Na+", "钠"},
    {"P", "无机磷"},
    {"PHOS", "无机磷"},
    {"CO2", "二氧化碳"},
    {"tCO2", "总二氧化碳"},
    {"TBIL", "总胆红素"},
    {"TP", "总蛋白"},
    {"UA", "尿酸"},
    {"BUN/CRE", "尿素氮/肌酐比"},
    {"Na+/K+", "钠/钾比"},
    {"A/G", "白球比"},
    {"NH3", "血氨"},
    {"HDL-C", "高密度脂蛋白胆固醇"},
    {"TG", "甘油三酯"},
    {"HCY", "同型半胱氨酸"},
    {"LPS", "脂肪酶"},
    {"LAC", "乳酸"},
    {"FRU", "果糖胺"},
    {"GSP", "糖化血清蛋白"},
    {"pH", "酸碱度"},
    {"TBA", "总胆汁酸"},
    {"AST/ALT", "谷草谷丙比"},
    {"Ca*P", "钙磷乘积"},
    {"AG", "阴离子间隙"},
    {"cCRP", "犬C-反应蛋白"},
    {"fSAA", "猫血清淀粉样蛋白A"},
    {"UREA", "尿素"},
    {"APTT", "活化部分凝血活酶时间"},
    {"TT", "凝血酶时间"},
    {"PT", "凝血酶原时间"},
    {"FIB", "纤维蛋白原"},
};

// Names of the immunoassay tests, kept in a table of their own because they fill a separate map.
// cCRP and fSAA also stand in the chemistry table with the same texts, so a new wording has to be
// entered in both. An antibody test and the test for the virus itself are different keys: CPV-Ab
// and CPV each have their own name, and each has its own note below. Every name listed here also
// has a row in kBodyParts and an entry in significances(), which a newly added test needs as well.
const Entry kImmuneNames[] = {
    {"cCRP", "犬C-反应蛋白"},
    {"fSAA", "猫血清淀粉样蛋白A"},
    {"CDV-Ab", "犬瘟热病毒抗体"},
    {"CPV-Ab", "犬细小病毒抗体"},
    {"FPV-Ab", "猫瘟热病毒抗体"},
    {"FHV-Ab", "猫疱疹病毒抗体"},
    {"FCV-Ab", "猫杯状病毒抗体"},
    {"CPV", "犬细小病毒"},
    {"CDV", "犬瘟热病毒"},
    {"CCV", "犬冠状病毒"},
    {"fPL", "猫胰腺特异性脂肪酶"},
    {"cPL", "犬胰腺特异性脂肪酶"},
    {"FCoV", "猫冠状病毒"},
    {"FHV", "猫疱疹病毒"},
    {"FPV", "猫瘟热病毒"},
    {"cProg", "犬孕酮"},
    {"cTT4", "犬总甲状腺素"},
    {"cNT-proBNP", "犬B型脑钠肽前体"},
    {"fNT-proBNP", "猫B型脑钠肽前体"},
    {"COR", "皮质醇"},
    {"SDMA", "对称二甲基精氨酸"},
    {"FeLV Ag", "猫白血病抗原"},
};

// Organs and body systems; AG is given twice and the later text holds.
const Entry kBodyParts[] = {
    {"a-HBDH", " "},
    {"CK-MB", " "},
    {"LDL-C", " "},
    {"AG", " "},
    {"A/G", "计算值"},
    {"BUN/CRE", "计算值"},
    {"AG", "全身"},
    {"CHOL", "全身"},
    {"Ca2+", "全身"},
    {"GLO", "全身"},
    {"GLOB", "全身"},
    {"GLU", "全身"},
    {"GSP", "全身"},
    {"FRU", "全身"},
    {"CO2", "全身"},
    {"tCO2", "全身"},
    {"TP", "全身"},
    {"pH", "全身"},
    {"Ca", "全身"},
    {"Ca*P", "全身"},
    {"ALB", "肝肾"},
    {"ALP", "肝脏"},
    {"ALT", "肝脏"},
    {"AST", "肝脏"},
    {"GGT", "肝脏"},
    {"NH3", "肝脏"},
    {"AST/ALT", "肝脏"},
    {"AMY", "胰腺"},
    {"LPS", "胰腺"},
    {"CK", "心肌、骨骼肌"},
    {"CRE", "肾脏"},
    {"P", "肾脏"},
    {"PHOS", "肾脏"},
    {"UA", "肾脏"},
    {"BUN", "肾脏"},
    {"UREA", "肾脏"},
    {"Cl-", "肾脏、胃肠道"},
    {"K+", "肾脏、胃肠道"},
    {"Mg2+", "肾脏、胃肠道"},
    {"Na+", "肾脏、胃肠道"},
    {"Mg", "肾脏、胃肠道"},
    {"DBIL", "肝脏、胆囊"},
    {"TBA", "肝脏、胆囊"},
    {"HDL-C", "心脏"},
    {"IBIL", "全身、肝脏"},
    {"TBIL", "全身、肝脏"},
    {"LDH", "心肌、肝脏"},
    {"TG", "心血管、肝脏"},
    {"Na+/K+", "肾脏、肾上腺等"},
    {"HCY", "心脑血管"},
    {"LAC", "肝脏、肺、心脏"},
    {"cCRP", ""},
    {"fSAA", ""},
    {"CDV-Ab", ""},
    {"CPV-Ab", ""},
    {"FPV-Ab", ""},
    {"FHV-Ab", ""},
    {"FCV-Ab", ""},
    {"CPV", ""},
    {"CDV", ""},
    {"CCV", ""},
    {"fPL", ""},
    {"cPL", ""},
    {"FCoV", ""},
    {"FHV", ""},
    {"FPV", ""},
    {"cProg", ""},
    {"cTT4", ""},
    {"APTT", ""},
    {"TT", ""},
    {"PT", ""},
    {"FIB", ""},
    {"cNT-proBNP", ""},
    {"fNT-proBNP", ""},
    {"COR", ""},
    {"SDMA", ""},
    {"FeLV Ag", ""},
};

// The meaning notes, in the order the names are compared; tests that share a
// note stand in one entry.
struct Significance
{
    // Spellings that share the note, for example Ca2+ and Ca. They are compared by content and not
    // by address, and read as Latin-1, so a key has to stay within that character set. A name
    // belongs in one entry only, because the search ends at the first match and a second entry for
    // it would never be reached.
    QVector<const char*> keys;
    const char* note;
};

// Shared by FRU and GSP through a single entry of the list. The macro only marks the text for the
// translation tools and leaves the plain literal in place; the translation itself happens in
// Getsignificance. The adjacent pieces join into one source text, line breaks and column blanks
// included, and that whole text is the key to its translation. Changing even one blank therefore
// needs the translation files updated, or the note appears in Chinese in every language.
const char kFructosamineNote[] = QT_TRANSLATE_NOOP(
    "QObject", "果糖胺反映动物近1-3周的平均血糖水平，不受单次采血时血糖波动的影响；\n"
               "可结合下表评估糖尿病病畜的血糖控制效果：\n"
               "果糖胺（umol/L）   正接受治疗糖尿病病畜的血糖控制效果\n"
               "316-421            控制良好\n"
               "421-473            控制一般\n"
               "＞473              控制较差，需调整治疗方案\n"
               "＜316              可能存在低血糖，需减少胰岛素用量");

// Gives access to the one list of notes, built when first asked for and kept until the program
// ends, so the returned reference stays valid between calls. C++11 guarantees that threads
// arriving together at the first call build it only once, and later calls only read it.
const QVector<Significance>& significances()
{
    // Each row gives the keys first and then the note, which stays an untranslated pointer here.
    // Translating at this point would freeze the notes in the language in force at the first call.
    // The context QObject must equal the one Getsignificance passes, or no translation is found.
    // Rows with identical texts, such as the five antibody tests from CDV-Ab to FCV-Ab, share one
    // translation, since context and source text are the same; rewording one of them gives it a
    // translation of its own.
    static const QVector<Significance> notes = {
        {{"TP"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于脱水、慢性炎症、免疫介导性疾病、肿瘤；降低常见于营"
                                      "养不良、肝功能不全、肾病、失血、肠道蛋白丢失")},
        {{"ALB"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "升高常见于脱水；降低常见于肝功能不全、肾小球疾病、蛋白丢失性肠病、营养不良、失血")},
        {{"Ca2+", "Ca"},
         QT_TRANSLATE_NOOP("QObject",
                           "升高常见于恶性肿瘤、甲状旁腺功能亢进、维生素D中毒、肾上腺皮质功能减退；"
                           "降低常见于低白蛋白血症、急性胰腺炎、产后低钙血症、肾功能衰竭")},
        {{"TBIL"}, QT_TRANSLATE_NOOP("QObject", "升高常见于溶血性疾病、肝细胞损伤、胆道阻塞")},
        {{"DBIL"}, QT_TRANSLATE_NOOP("QObject", "升高常见于胆汁淤积、胆道阻塞、肝细胞损伤")},
        {{"CRE"},
         QT_TRANSLATE_NOOP("QObject",
                           "升高常见于肾功能不全、脱水、尿路阻塞；降低常见于肌肉量减少、恶病质")},
        {{"CO2", "tCO2"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于代谢性碱中毒、呕吐、呼吸性酸中毒代偿；降低常见于代"
                                      "谢性酸中毒、腹泻、肾功能衰竭、糖尿病酮症酸中毒")},
        {{"P", "PHOS"},
         QT_TRANSLATE_NOOP("QObject",
                           "升高常见于肾功能不全、幼龄动物生长期、维生素D中毒、甲状旁腺功能减退；降"
                           "低常见于甲状旁腺功能亢进、营养不良、糖尿病治疗期")},
        {{"CHOL"},
         QT_TRANSLATE_NOOP("QObject",
                           "升高常见于甲状腺功能减退、糖尿病、肾上腺皮质功能亢进、胆汁淤积、肾病综"
                           "合征；降低常见于肝功能不全、蛋白丢失性肠病、营养不良")},
        {{"GLU"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于糖尿病、应激、肾上腺皮质功能亢进、药物影响；降低常"
                                      "见于胰岛素瘤、肝功能不全、败血症、幼龄动物饥饿")},
        {{"ALT"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "升高常见于原发性肝细胞和肝胆系统疾病，代谢性紊乱，继发性肝脏疾病，药物影响")},
        {{"AST"}, QT_TRANSLATE_NOOP("QObject", "升高常见于肝细胞损伤、肌肉损伤、溶血")},
        {{"GGT"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于胆汁淤积、胆道阻塞、肝胆疾病、糖皮质激素影响")},
        {{"ALP"},
         QT_TRANSLATE_NOOP("QObject",
                           "升高常见于胆汁淤积、骨骼生长或骨病、肾上腺皮质功能亢进、药物影响")},
        {{"UREA", "BUN"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于肾功能不全、脱水、高蛋白饮食、消化道出血；降低常见"
                                      "于肝功能不全、门静脉短路、低蛋白饮食、多尿")},
        {{"UA"},
         QT_TRANSLATE_NOOP(
             "QObject", "升高常见于肾功能不全、痛风、组织大量分解、禽类脱水；降低常见于严重肝病")},
        {{"K+"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于肾功能衰竭、尿路阻塞、肾上腺皮质功能减退、溶血；降"
                                      "低常见于呕吐、腹泻、利尿剂使用、厌食")},
        {{"Na+"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于脱水、饮水不足、尿崩症；降低常见于呕吐、腹泻、肾上"
                                      "腺皮质功能减退、利尿剂使用")},
        {{"Cl-"},
         QT_TRANSLATE_NOOP("QObject",
                           "升高常见于脱水、代谢性酸中毒；降低常见于呕吐、胃液丢失、代谢性碱中毒")},
        {{"Mg", "Mg2+"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "升高常见于肾功能不全、脱水；降低常见于营养不良、腹泻、糖尿病、反刍动物低镁血症")},
        {{"LDH"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于心肌损伤、肝细胞损伤、肌肉损伤、溶血、肿瘤")},
        {{"AMY"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于胰腺炎、肾功能不全、肠道疾病、糖皮质激素影响")},
        {{"CK"},
         QT_TRANSLATE_NOOP("QObject",
                           "升高常见于肌肉损伤、剧烈运动、肌内注射、心肌损伤、长时间躺卧")},
        {{"GLOB", "GLO"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于慢性炎症、感染、免疫介导性疾病、肿瘤、脱水；降低常"
                                      "见于免疫缺陷、失血、蛋白丢失性肠病")},
        {{"IBIL"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于溶血性疾病、肝细胞摄取或结合胆红素障碍")},
        {{"NH3"},
         QT_TRANSLATE_NOOP("QObject",
                           "升高常见于门静脉短路、肝功能衰竭、尿素循环障碍、高蛋白饮食")},
        {{"LPS"}, QT_TRANSLATE_NOOP("QObject", "升高常见于胰腺炎、肾功能不全、糖皮质激素影响")},
        {{"LAC"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于组织缺氧、休克、败血症、剧烈运动、肝功能不全")},
        {{"FRU", "GSP"}, kFructosamineNote},
        {{"pH"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "升高常见于代谢性碱中毒、呼吸性碱中毒；降低常见于代谢性酸中毒、呼吸性酸中毒")},
        {{"TBA"}, QT_TRANSLATE_NOOP("QObject", "升高常见于肝功能不全、门静脉短路、胆汁淤积")},
        {{"TG"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于餐后采血、糖尿病、甲状腺功能减退、胰腺炎、原发性高"
                                      "脂血症；降低常见于营养不良、吸收不良")},
        {{"cCRP"},
         QT_TRANSLATE_NOOP("QObject",
                           "（1）＜10mg/L：正常;\n（2）10-30mg/"
                           "L：轻度炎症，建议结合临床复查;\n（3）＞30mg/L：明显的全身性炎症反应")},
        {{"fSAA"},
         QT_TRANSLATE_NOOP(
             "QObject", "（1）＜5ug/mL：正常;\n（2）5-20ug/"
                        "mL：轻度炎症，建议结合临床复查;\n（3）＞20ug/mL：明显的全身性炎症反应")},
        {{"CDV-Ab"},
         QT_TRANSLATE_NOOP("QObject",
                           "（1）阴性 (-)：抗体水平不足，建议接种疫苗;\n（2）弱阳性 "
                           "(+)：抗体水平偏低，建议加强免疫;\n（3）阳性 (++)：抗体水平具有保护力")},
        {{"CPV-Ab"},
         QT_TRANSLATE_NOOP("QObject",
                           "（1）阴性 (-)：抗体水平不足，建议接种疫苗;\n（2）弱阳性 "
                           "(+)：抗体水平偏低，建议加强免疫;\n（3）阳性 (++)：抗体水平具有保护力")},
        {{"FPV-Ab"},
         QT_TRANSLATE_NOOP("QObject",
                           "（1）阴性 (-)：抗体水平不足，建议接种疫苗;\n（2）弱阳性 "
                           "(+)：抗体水平偏低，建议加强免疫;\n（3）阳性 (++)：抗体水平具有保护力")},
        {{"FHV-Ab"},
         QT_TRANSLATE_NOOP("QObject",
                           "（1）阴性 (-)：抗体水平不足，建议接种疫苗;\n（2）弱阳性 "
                           "(+)：抗体水平偏低，建议加强免疫;\n（3）阳性 (++)：抗体水平具有保护力")},
        {{"FCV-Ab"},
         QT_TRANSLATE_NOOP("QObject",
                           "（1）阴性 (-)：抗体水平不足，建议接种疫苗;\n（2）弱阳性 "
                           "(+)：抗体水平偏低，建议加强免疫;\n（3）阳性 (++)：抗体水平具有保护力")},
        {{"CPV"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "（1）阴性 (-)：未检出犬细小病毒抗原;\n（2）阳性 (+)：检出犬细小病毒抗原，提示感染")},
        {{"CDV"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "（1）阴性 (-)：未检出犬瘟热病毒抗原;\n（2）阳性 (+)：检出犬瘟热病毒抗原，提示感染")},
        {{"CCV"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "（1）阴性 (-)：未检出犬冠状病毒抗原;\n（2）阳性 (+)：检出犬冠状病毒抗原，提示感染")},
        {{"fPL"},
         QT_TRANSLATE_NOOP("QObject",
                           "（1）＜3.5ug/L：正常;\n（2）3.5-5.3ug/L：疑似 "
                           "可疑胰腺炎（建议复查）;\n（3）＞5.3ug/L：阳性  胰腺炎可能性高")},
        {{"cPL"},
         QT_TRANSLATE_NOOP("QObject",
                           "（1）＜200ug/L：正常;\n（2）200-400ug/L：疑似 "
                           "可疑胰腺炎（建议复查）;\n（3）＞400ug/L：阳性  胰腺炎可能性高")},
        {{"AST/ALT"},
         QT_TRANSLATE_NOOP("QObject",
                           "升高常见于肌肉损伤、严重肝细胞坏死；降低常见于急性肝细胞损伤早期")},
        {{"FCoV"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "（1）阴性 (-)：未检出猫冠状病毒抗原;\n（2）阳性 (+)：检出猫冠状病毒抗原，提示感染")},
        {{"FHV"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "（1）阴性 (-)：未检出猫疱疹病毒抗原;\n（2）阳性 (+)：检出猫疱疹病毒抗原，提示感染")},
        {{"FPV"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "（1）阴性 (-)：未检出猫瘟热病毒抗原;\n（2）阳性 (+)：检出猫瘟热病毒抗原，提示感染")},
        {{"Ca*P"},
         QT_TRANSLATE_NOOP("QObject",
                           "低值：妨碍骨的钙化，甚至可使骨盐溶解，影响成骨作用；\n高值：钙和磷以骨"
                           "盐形式沉积于骨组织，容易出现软组织（血管、皮肤、肌肉）钙化")},
        {{"AG"},
         QT_TRANSLATE_NOOP("QObject",
                           "阴离子间隙用于判断代谢性酸中毒的类型；\n升高常见于乳酸酸中毒、酮症酸中"
                           "毒、肾功能衰竭、乙二醇中毒；\n降低常见于低白蛋白血症")},
        {{"cProg"},
         QT_TRANSLATE_NOOP(
             "QObject", "（1）＜1ng/mL：基础水平，未排卵;\n（2）1-5ng/mL：接近排卵;\n（3）5-10ng/"
                        "mL：排卵期，适宜配种;\n（4）＞10ng/mL：排卵后或妊娠期")},
        {{"cTT4"},
         QT_TRANSLATE_NOOP("QObject", "（1）＜1ug/dL：甲状腺功能减退可能性高;\n（2）1-4ug/"
                                      "dL：正常;\n（3）＞4ug/dL：甲状腺功能亢进或药物影响")},
        {{"BUN/CRE"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "升高常见于肾前性氮质血症、消化道出血、高蛋白饮食；降低常见于肝功能不全、低蛋白饮食")},
        {{"Na+/K+"},
         QT_TRANSLATE_NOOP("QObject",
                           "降低（低于27）常见于肾上腺皮质功能减退、尿路阻塞、严重胃肠道疾病")},
        {{"A/G"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "升高常见于球蛋白减少；降低常见于白蛋白减少或球蛋白增多，如慢性炎症、猫传染性腹膜炎")},
        {{"HCY"},
         QT_TRANSLATE_NOOP("QObject", "升高常见于心脑血管疾病、肾功能不全、维生素B12或叶酸缺乏")},
        {{"APTT"},
         QT_TRANSLATE_NOOP("QObject", "延长：内源性凝血因子缺乏、血友病、弥散性血管内凝血、抗凝剂影"
                                      "响；\n缩短：高凝状态、血栓形成倾向")},
        {{"TT"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "延长：纤维蛋白原减少或异常、肝素等抗凝物质存在；\n缩短：高纤维蛋白原状态")},
        {{"PT"},
         QT_TRANSLATE_NOOP("QObject", "延长：外源性凝血因子缺乏、肝功能不全、维生素K缺乏、灭鼠药中"
                                      "毒；\n缩短：高凝状态、血栓形成倾向")},
        {{"FIB"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "升高：炎症、感染、组织损伤、妊娠；\n降低：弥散性血管内凝血、严重肝病、大量失血")},
        {{"cNT-proBNP"},
         QT_TRANSLATE_NOOP("QObject",
                           "（1）＜900pmol/L：心脏疾病可能性低;\n（2）900-1800pmol/L：疑似 "
                           "建议进一步心脏检查;\n（3）＞1800pmol/L：阳性  心脏疾病可能性高")},
        {{"fNT-proBNP"},
         QT_TRANSLATE_NOOP("QObject",
                           "（1）＜100pmol/L：心脏疾病可能性低;\n（2）100-270pmol/L：疑似 "
                           "建议进一步心脏检查;\n（3）＞270pmol/L：阳性  心脏疾病可能性高")},
        {{"COR"},
         QT_TRANSLATE_NOOP(
             "QObject", "（1）＜1ug/dL：肾上腺皮质功能减退可能;\n（2）1-6ug/dL：正常;\n（3）＞6ug/"
                        "dL：应激或肾上腺皮质功能亢进可能（建议功能试验确认）")},
        {{"SDMA"},
         QT_TRANSLATE_NOOP(
             "QObject",
             "（1）＜14ug/dL：阴性 (-);\n（2）14-20ug/dL：疑似 "
             "疑似肾脏异常（建议进一步检查）;\n（3）＞20ug/dL：阳性  患肾脏疾病可能性高;")},
        {{"FeLV Ag"},
         QT_TRANSLATE_NOOP("QObject", "（1）阴性 (-)：未检出猫白血病病毒抗原;\n（2）阳性 "
                                      "(+)：检出猫白血病病毒抗原，提示感染（建议复查确认）")},
    };
    // Returned by reference, so a lookup does not copy the list.
    return notes;
}

// Rebuilds a map from one of the tables. Taking the array by reference lets the compiler deduce N,
// so rows can be added or removed without a count to maintain; a plain pointer would lose the
// length and the range loop would not compile.
template <size_t N> void fill(QMap<QString, QString>& map, const Entry (&entries)[N])
{
    // Makes repeated calls give the same result, and keeps two tables from mixing: a map filled
    // with the chemistry names and then passed to setimmchinesename holds only the immune names,
    // so ALB is gone from it.
    map.clear();
    // Rows go in from top to bottom and QMap::insert overwrites an existing key, so row order
    // decides between duplicates: AG first receives the blank text and then 全身. Sorting the table
    // could turn that around. The finished map iterates by key and not by row, with capitals ahead
    // of small letters, so ALB comes before a-HBDH.
    for (const Entry& entry : entries)
        map.insert(QString::fromUtf8(entry.key), QString::fromUtf8(entry.text));
}

} // namespace

// Several keys lead to the same name, such as GLO and GLOB or P and PHOS, so the map cannot be
// turned round to find a test from its full name.
void AnalyzeResult::setchinesename(QMap<QString, QString>& names)
{
    fill(names, kChemistryNames);
}

// Needs a map other than the one given to setchinesename if the caller wants both sets at once,
// because the fill starts by emptying it.
void AnalyzeResult::setimmchinesename(QMap<QString, QString>& names)
{
    fill(names, kImmuneNames);
}

// One map serves chemistry and immune tests alike, unlike the full names, which are split over two
// calls.
void AnalyzeResult::BodyPartsMap(QMap<QString, QString>& parts)
{
    // A row with a blank text still creates its key, so finding a test in the map does not mean
    // there is an organ to print; CK-MB is such a case.
    fill(parts, kBodyParts);
}

// Finds the note for a test by exact, case-sensitive comparison with every key in turn, then
// translates it. The list is short enough for a plain scan, and the translation is looked up on
// each call, so a change of language shows at the next one.
QString AnalyzeResult::Getsignificance(const QString& name)
{
    // PHOS, for example, is compared with P, which differs as a whole string, and then with PHOS
    // in the same entry, where the return leaves both loops. Without an installed translation,
    // translate() gives back the Chinese source text.
    for (const Significance& entry : significances())
        for (const char* key : entry.keys)
            if (name == QLatin1String(key))
                return QCoreApplication::translate("QObject", entry.note);
    // Reached by a name that no entry lists, such as CK-MB; the caller gets a null string, for
    // which isEmpty() is true.
    return QString();
}
