/*
 * Supplies the words that the page painters turn into pictures: long documents in a small line
 * markup, and the short records behind the full-screen step cards. longPageSource() picks a
 * document by page id and language and hands it over as one QString, which parseBlocks() cuts into
 * blocks, one per source line. stepPage() returns a record whose fields paintStepPage() draws
 * straight onto a card. Both lookups read tables that are built at their first call and not
 * changed afterwards. Both answer an unknown id with an empty result, which the painters treat as
 * fatal.
 */
#include "pagetexts.h"

#include <QHash>

namespace {

// The markup is the same in all the long texts here: "# " title, "~ " subtitle, "## " numbered
// section, "- " bullet, "> " note box, anything else a paragraph. The mark must open the line and
// keep its space, or the line is drawn as a paragraph with the mark showing. One line is one block
// however long it is, because wrapping is left to the layout; a line break put in for tidiness
// would split a paragraph in two with a gap between. Empty lines are dropped. Section numbers are
// counted while painting, so none are written here.
const char* const kHelpZh = R"(# 操作帮助
~ 兽用生化分析仪使用指南
## 开机与自检
打开仪器背面的电源开关，屏幕显示启动画面，仪器自动完成自检：温度、光源、电机、舱门和各电路板逐项检查。自检期间请勿打开舱门，也不要切断电源。
环境温度较低时，系统升温时间会延长，请耐心等待进度条走完。
自检通过后进入主界面。如有故障，主界面下方显示故障码，请记录故障码后联系当地经销商。
## 主界面
- 质控：用质控盘片检查仪器的测量状态。
- 查询：按日期、编号或物种查看历史结果。
- 设置：语言、日期时间、打印、单位、网络和用户管理。
- 帮助：查看本操作说明。
- 左侧图标显示 LIS、Wi-Fi 和 3G 的连接状态，右下角按钮用于关机。
## 生化检测
- 点击“生化检测”，扫描盘片包装上的条码，或手动输入盘片码。
- 选择样本类型：全血、血清或血浆。血清和血浆样本须先离心。
- 选择物种，输入病例编号、年龄和性别等信息。
- 舱门打开后，撕去盘片上的蓝色膜，将盘片平放入托盘，点击“进舱”。
- 检测约需 12 分钟，屏幕显示剩余时间，期间请勿移动仪器。
- 完成后自动显示报告，可打印、保存或上传。
## 加样要点
- 样本应新鲜、无凝块，全血请使用肝素锂抗凝管采集。
- 用移液器垂直吸取样本，由加样孔缓慢注入，避免产生气泡。
- 加样后请在 10 分钟内开始检测。
- 盘片仅限一次性使用，请勿触摸盘片的光学窗口。
> 溶血、脂血或黄疸样本可能影响部分项目的结果，报告中会给出相应提示。
## 免疫检测
- 点击“免疫检测”，选择检测项目和物种。
- 按试剂卡说明加样后插入卡槽，仪器自动计时并读取结果。
- 结果以阴性、阳性或数值显示，可打印和上传。
## 质控
建议每月以及更换盘片批号后各做一次质控检测。质控结果超出范围时，请暂停报告病例结果，重新检测一次；仍不合格时，请联系当地经销商。
## 结果查询与导出
- 在“查询”中按时间范围、编号或物种查找记录。
- 插入 U 盘后可导出结果；连接 LIS 后可重新发送结果。
- 报告可用内置热敏打印机或外接 A4 打印机输出。
## 网络设置
在“设置”中进入网络设置，选择无线局域网或蜂窝网络。连接成功后，结果可自动上传到云端，软件和校准数据也会自动更新。
## 日常维护
- 每天用柔软的湿布擦拭外壳，请勿使用腐蚀性清洁剂。
- 托盘上如有样本溅出，请及时用酒精棉签清洁。
- 盘片在 2 至 8 °C 冷藏保存，使用前在室温下放置约 20 分钟。
- 仪器放置在平稳的台面上，远离阳光直射和振动源。
## 关机
点击主界面右下角的关机按钮，屏幕提示“请关闭电源”后，再关闭电源开关。
## 联系我们
如遇无法排除的故障，请记录故障码和仪器序列号，联系当地经销商。)";

// Used for page "help" with lang "en". It has the same eleven sections in the same order as the
// Chinese, German and Russian texts, so a number means the same section in each: 4 is adding the
// sample, 7 is finding results. A section added to one belongs in all four at the same place, or
// the later numbers drift apart. The button name “Load”, the 12 minutes and the blue film also
// appear in the step cards of stepPage(), which have to change along with this text.
const char* const kHelpEn = R"(# Operating help
~ Veterinary chemistry analyzer user guide
## Start-up and self-check
Switch on the power at the back of the instrument. The start-up screen appears and the instrument checks itself: temperature, light source, motors, drawer and circuit boards one after another. Do not open the drawer or switch off the power while the self-check runs.
In a cold room the system takes longer to warm up. Please wait until the progress bar is full.
When the self-check passes, the home screen opens. If a fault is found, its code is shown at the bottom of the home screen: note the code and contact your local dealer.
## Home screen
- QC: checks the instrument with a control disc.
- Search: shows earlier results by date, number or species.
- Settings: language, date and time, printing, units, network and users.
- Help: shows this guide.
- The icons on the left show the LIS, Wi-Fi and 3G connections; the button at the bottom right shuts the instrument down.
## Chemistry test
- Tap “Biochemistry”, then scan the bar code on the disc pouch or type in the disc code.
- Choose the sample type: whole blood, serum or plasma. Serum and plasma must be centrifuged first.
- Choose the species and enter the case number, age and sex.
- When the drawer opens, peel the blue film off the disc, lay the disc flat on the tray and tap “Load”.
- The test takes about 12 minutes and the screen shows the time left. Do not move the instrument meanwhile.
- The report appears by itself when the test ends. Print it, save it or send it.
## Adding the sample
- Use fresh samples without clots; collect whole blood in lithium heparin tubes.
- Hold the pipette upright and fill the sample port slowly, without bubbles.
- Start the test within 10 minutes of adding the sample.
- A disc is for single use only. Do not touch its optical windows.
> Haemolysed, lipaemic or icteric samples may change some results; the report marks them.
## Immunoassay test
- Tap “Immunoassay” and choose the test and the species.
- Add the sample as the test card describes and insert the card; the instrument times the reaction and reads the result.
- Results are shown as negative, positive or a value, and can be printed and sent.
## Quality control
Run a control disc once a month and whenever a new disc lot is opened. If a control result is out of range, hold back patient results and run the control again; if it fails again, contact your local dealer.
## Finding and exporting results
- In “Search”, find records by date range, number or species.
- Insert a USB stick to export results; with an LIS connected, results can be sent again.
- Reports print on the built-in thermal printer or on an A4 printer.
## Network
Open the network settings under “Settings” and choose wireless LAN or cellular network. Once connected, results are uploaded to the cloud and software and calibration data are updated automatically.
## Daily care
- Wipe the housing daily with a soft damp cloth; never use corrosive cleaners.
- Clean any sample spilt on the tray at once with an alcohol swab.
- Store discs at 2 to 8 °C and let them stand at room temperature for about 20 minutes before use.
- Keep the instrument on a steady bench, away from direct sunlight and vibration.
## Shutting down
Tap the power button at the bottom right of the home screen. When the screen asks you to switch off, turn off the power switch.
## Contact
If a fault cannot be cleared, note the fault code and the serial number of the instrument and contact your local dealer.)";

// Used for page "products" with an empty lang. The twelve lines become twelve blocks: title and
// subtitle go into the header band, the paragraph before the first "## " stands unnumbered below
// it, and the three headings get the badges 1 to 3. With three sections fitPage() has two gaps to
// widen: 60 px to spare gives 60 * 0.8 / 2 = 24 px before sections 2 and 3, which is under the cap
// of 15 * 1.65 * 1.5 = 37.125 px that holds at scale 1.
const char* const kProductsZh = R"(# 产品介绍
~ 便携式全自动兽用生化分析仪
本仪器面向宠物医院和动物诊所，采用一次性离心式试剂盘片。少量全血、血清或血浆，约 12 分钟即可完成一组生化项目的检测。
## 主要特点
- 全自动：加样后一键检测，无需定标和配液。
- 快速：约 12 分钟出具完整报告。
- 多物种：内置犬、猫、马、牛、兔等多种动物的参考范围。
- 互联：支持打印、U 盘导出、LIS、Wi-Fi 和 3G 上传。
## 适用场景
门诊急诊、术前检查、健康体检和住院监护，结果可随病历一起保存和打印。
## 检测项目
ALB、ALP、ALT、AMY、AST、BUN、Ca、CHOL、CK、CRE、GGT、GLU、LDH、LPS、PHOS、TBIL、TP、UA 等项目，按盘片组合提供。)";

// Used for page "newproducts" with an empty lang. Only one "## " line stands here, so fitPage()
// counts one section and leaves extraGap at 0; sharing the space over sections - 1 gaps would mean
// dividing by zero. Height left over once the type scale is chosen therefore stays empty at the
// foot of the page. The scale stays below 1.3, so a page much taller than this short text shows a
// blank area, and the row's height in the image table is the place to correct that.
const char* const kNewProductsZh = R"(# 新品介绍
~ 免疫检测模块
免疫检测模块与生化分析仪配套使用，一台仪器即可完成生化和免疫两类检测。
- 试剂卡即插即测，仪器自动计时和判读。
- 结果与生化报告统一保存、打印和上传。
- 检测项目持续扩充，请关注软件更新。
## 检测项目
甲状腺素（T4）、皮质醇、孕酮等激素项目，以及犬、猫常见传染病项目。)";

// The counterpart of kProductsZh for lang "en", block for block: twelve lines and three sections.
// The last section names the same eighteen test codes in the same order as the Chinese text, so a
// code added or dropped here belongs there too. The Latin face is set with a pitch of 1.5 times
// the body size, the Chinese with 1.65, and the texts differ in length, so the two versions can
// settle at different type scales even on pages of the same size.
const char* const kProductsEn = R"(# Products introduction
~ Portable automatic veterinary chemistry analyzer
This instrument is made for pet hospitals and animal clinics and uses single-use centrifugal reagent discs. A few drops of whole blood, serum or plasma give a full chemistry panel in about 12 minutes.
## Main features
- Fully automatic: add the sample and start with one tap; no calibration, no reagent mixing.
- Fast: a complete report in about 12 minutes.
- Many species: built-in reference ranges for dogs, cats, horses, cattle, rabbits and more.
- Connected: printing, USB export, LIS, Wi-Fi and 3G upload.
## Where it is used
Outpatient and emergency cases, pre-surgical checks, health checks and monitoring of in-patients; results are kept and printed with the case record.
## Tests
ALB, ALP, ALT, AMY, AST, BUN, Ca, CHOL, CK, CRE, GGT, GLU, LDH, LPS, PHOS, TBIL, TP, UA and more, in the combinations of the discs.)";

// The brackets around T4 do no harm in a raw literal, which ends only where a closing bracket is
// followed at once by a straight double quote. Wording that needs that very pair would cut the
// literal short; the typographic quotes used in the longer texts avoid it, and so would a
// delimiter between quote and bracket. This page exists in Chinese and English only. A row asking
// for it with lang=de gets an empty text, and paintTextPage() then stops the run.
const char* const kNewProductsEn = R"(# New products
~ Immunoassay module
The immunoassay module works together with the chemistry analyzer: one instrument runs both chemistry and immunoassay tests.
- Insert the test card and the test starts; the instrument times the reaction and reads the result.
- Results are saved, printed and uploaded together with the chemistry reports.
- New tests are added regularly: keep the software up to date.
## Tests
Thyroxine (T4), cortisol, progesterone and other hormones, and the common infectious diseases of dogs and cats.)";

// Used for page "help" with lang "de". German opens a quotation with „ and closes it with “, the
// very character that opens one in the English text, so a blanket replacement of quotes across the
// texts would spoil one of them. On a page of the same size, a translation that needs more lines
// gets a smaller type scale, down to 0.85, where the body font is 13 px. If it does not fit even
// then, fitPage() ends the run, so a longer wording may need a taller row in the image table.
const char* const kHelpDe = R"(# Bedienungshilfe
~ Anleitung für den veterinärmedizinischen Chemie-Analysator
## Einschalten und Selbsttest
Schalten Sie den Netzschalter an der Rückseite des Geräts ein. Der Startbildschirm erscheint und das Gerät prüft sich selbst: Temperatur, Lichtquelle, Motoren, Schublade und Platinen nacheinander. Öffnen Sie während des Selbsttests nicht die Schublade und schalten Sie das Gerät nicht aus.
In einem kalten Raum dauert das Aufheizen länger. Bitte warten Sie, bis der Fortschrittsbalken voll ist.
Nach bestandenem Selbsttest öffnet sich der Startbildschirm. Wird ein Fehler gefunden, steht sein Code unten auf dem Startbildschirm: Notieren Sie den Code und wenden Sie sich an Ihren Händler.
## Startbildschirm
- QK: prüft das Gerät mit einer Kontrollscheibe.
- Suche: zeigt frühere Ergebnisse nach Datum, Nummer oder Tierart.
- Einstellungen: Sprache, Datum und Uhrzeit, Drucken, Einheiten, Netzwerk und Benutzer.
- Hilfe: zeigt diese Anleitung.
- Die Symbole links zeigen die LIS-, WLAN- und 3G-Verbindung; die Taste unten rechts schaltet das Gerät aus.
## Chemietest
- Tippen Sie auf „Klinische Chemie“ und scannen Sie den Strichcode auf dem Scheibenbeutel oder geben Sie den Scheibencode ein.
- Wählen Sie die Probenart: Vollblut, Serum oder Plasma. Serum und Plasma müssen vorher zentrifugiert werden.
- Wählen Sie die Tierart und geben Sie Fallnummer, Alter und Geschlecht ein.
- Wenn die Schublade offen ist, ziehen Sie die blaue Folie von der Scheibe ab, legen Sie die Scheibe flach auf die Schublade und tippen Sie auf „Einfahren“.
- Der Test dauert etwa 12 Minuten; der Bildschirm zeigt die Restzeit. Bewegen Sie das Gerät in dieser Zeit nicht.
- Am Ende erscheint der Bericht von selbst. Drucken, speichern oder senden Sie ihn.
## Probe auftragen
- Verwenden Sie frische Proben ohne Gerinnsel; Vollblut in Lithium-Heparin-Röhrchen abnehmen.
- Halten Sie die Pipette senkrecht und füllen Sie die Probenöffnung langsam und ohne Blasen.
- Starten Sie den Test innerhalb von 10 Minuten nach dem Auftragen.
- Eine Scheibe ist nur zum einmaligen Gebrauch. Berühren Sie nicht ihre optischen Fenster.
> Hämolytische, lipämische oder ikterische Proben können einige Ergebnisse verändern; der Bericht kennzeichnet sie.
## Immuntest
- Tippen Sie auf „Immunologie“ und wählen Sie den Test und die Tierart.
- Tragen Sie die Probe nach der Anleitung der Testkarte auf und stecken Sie die Karte ein; das Gerät misst die Reaktionszeit und liest das Ergebnis.
- Die Ergebnisse erscheinen als negativ, positiv oder als Wert und können gedruckt und gesendet werden.
## Qualitätskontrolle
Führen Sie einmal im Monat und bei jeder neuen Scheibencharge eine Kontrollmessung durch. Liegt ein Kontrollergebnis außerhalb des Bereichs, geben Sie keine Patientenergebnisse heraus und wiederholen Sie die Kontrolle; schlägt sie erneut fehl, wenden Sie sich an Ihren Händler.
## Ergebnisse suchen und exportieren
- Unter „Suche“ finden Sie Datensätze nach Zeitraum, Nummer oder Tierart.
- Stecken Sie einen USB-Stick ein, um Ergebnisse zu exportieren; mit einem angeschlossenen LIS lassen sich Ergebnisse erneut senden.
- Berichte werden auf dem eingebauten Thermodrucker oder auf einem A4-Drucker gedruckt.
## Netzwerk
Öffnen Sie unter „Einstellungen“ die Netzwerkeinstellungen und wählen Sie WLAN oder Mobilfunk. Nach dem Verbinden werden Ergebnisse in die Cloud hochgeladen, und Software und Kalibrierdaten werden automatisch aktualisiert.
## Tägliche Pflege
- Wischen Sie das Gehäuse täglich mit einem weichen, feuchten Tuch ab; verwenden Sie keine ätzenden Reiniger.
- Entfernen Sie verschüttete Probe auf der Schublade sofort mit einem Alkoholtupfer.
- Lagern Sie Scheiben bei 2 bis 8 °C und lassen Sie sie vor dem Gebrauch etwa 20 Minuten bei Raumtemperatur stehen.
- Stellen Sie das Gerät auf einen stabilen Tisch, fern von direktem Sonnenlicht und Erschütterungen.
## Ausschalten
Tippen Sie auf die Ein/Aus-Taste unten rechts auf dem Startbildschirm. Wenn der Bildschirm zum Ausschalten auffordert, schalten Sie den Netzschalter aus.
## Kontakt
Lässt sich ein Fehler nicht beheben, notieren Sie den Fehlercode und die Seriennummer des Geräts und wenden Sie sich an Ihren Händler.)";

// Used for page "help" with lang "ru". paintTextPage() treats any non-empty lang as english, so
// this text is set in the face from PageFonts::latin(), with the narrower pitch of 1.5. That face
// has to cope with Cyrillic letters and the « » quotes. Help is the only page with a Russian text.
// A row that asks for "products", "newproducts" or "privacy" in Russian ends the run instead of
// falling back to another language, so the literal and its table entry must come before the row.
const char* const kHelpRu = R"(# Справка по работе
~ Руководство по ветеринарному биохимическому анализатору
## Включение и самопроверка
Включите питание выключателем на задней стороне прибора. Появится экран запуска, и прибор проверит себя: температуру, источник света, двигатели, лоток и платы по очереди. Во время самопроверки не открывайте лоток и не выключайте питание.
В холодном помещении прогрев занимает больше времени. Дождитесь, пока индикатор выполнения заполнится.
После успешной самопроверки открывается главный экран. Если найдена неисправность, её код показан внизу главного экрана: запишите код и обратитесь к местному дилеру.
## Главный экран
- Контроль качества: проверка прибора контрольным диском.
- Поиск: прежние результаты по дате, номеру или виду животного.
- Настройки: язык, дата и время, печать, единицы, сеть и пользователи.
- Справка: это руководство.
- Значки слева показывают подключение LIS, Wi-Fi и 3G; кнопка внизу справа выключает прибор.
## Биохимический анализ
- Нажмите «Биохимия», затем отсканируйте штрихкод на упаковке диска или введите код диска.
- Выберите тип образца: цельная кровь, сыворотка или плазма. Сыворотку и плазму сначала центрифугируйте.
- Выберите вид животного и введите номер случая, возраст и пол.
- Когда лоток откроется, снимите с диска синюю плёнку, положите диск ровно на лоток и нажмите «Загрузить».
- Анализ длится около 12 минут, на экране видно оставшееся время. Не перемещайте прибор в это время.
- По окончании отчёт появляется сам. Его можно напечатать, сохранить или отправить.
## Внесение образца
- Используйте свежие образцы без сгустков; цельную кровь собирайте в пробирки с гепарином лития.
- Держите пипетку вертикально и заполняйте отверстие для образца медленно, без пузырьков.
- Начните анализ в течение 10 минут после внесения образца.
- Диск одноразовый. Не касайтесь его оптических окон.
> Гемолизированные, липемические или иктеричные образцы могут изменить некоторые результаты; отчёт их отмечает.
## Иммуноанализ
- Нажмите «Иммунология» и выберите тест и вид животного.
- Внесите образец, как указано на тест-карте, и вставьте карту; прибор отсчитывает время реакции и считывает результат.
- Результат показан как отрицательный, положительный или числом, его можно напечатать и отправить.
## Контроль качества
Проводите контроль раз в месяц и при каждой новой партии дисков. Если результат контроля вне диапазона, не выдавайте результаты пациентов и повторите контроль; если он снова не пройден, обратитесь к местному дилеру.
## Поиск и экспорт результатов
- В разделе «Поиск» найдите записи по периоду, номеру или виду животного.
- Вставьте USB-накопитель, чтобы экспортировать результаты; при подключённой LIS результаты можно отправить повторно.
- Отчёты печатаются на встроенном термопринтере или на принтере A4.
## Сеть
Откройте настройки сети в разделе «Настройки» и выберите беспроводную или сотовую сеть. После подключения результаты выгружаются в облако, а программа и данные калибровки обновляются автоматически.
## Ежедневный уход
- Ежедневно протирайте корпус мягкой влажной тканью; не используйте едкие чистящие средства.
- Пролитый на лоток образец сразу удалите спиртовой салфеткой.
- Храните диски при 2–8 °C и перед использованием выдержите их около 20 минут при комнатной температуре.
- Ставьте прибор на устойчивый стол, вдали от прямого солнца и вибрации.
## Выключение
Нажмите кнопку питания внизу справа на главном экране. Когда экран попросит выключить питание, выключите выключатель.
## Контакты
Если неисправность не устраняется, запишите код неисправности и серийный номер прибора и обратитесь к местному дилеру.)";

// Used for page "privacy" with an empty lang. It has fourteen sections, so fitPage() shares the
// spare height over 13 gaps: 130 px gives 130 * 0.8 / 13 = 8 px each. From section 10 on the badge
// holds two digits, set at 13 px in a circle of 22 px at scale 1. The English and German versions
// follow the same fourteen sections in the same order. A reader can thus quote a section by its
// number in any of the three, provided that new sections are added to all of them at the same
// place.
const char* const kPrivacyZh = R"(# 隐私政策
~ 本政策适用于本仪器及其配套的云服务
## 引言
我们非常重视您和您的客户的信息安全。本政策说明本仪器在使用过程中会收集哪些信息、如何使用和保护这些信息，以及您享有的权利。请您在使用联网功能前仔细阅读本政策。
您在仪器上点击“同意”，即表示您已阅读并理解本政策。您可以随时在设备信息页面查看本政策。如不同意，仪器的检测功能仍可正常使用，但结果和日志不会上传到云端。
## 适用范围
本政策适用于本仪器的软件和固件，以及与之配套的云服务、远程维护和软件更新服务。通过第三方系统（例如您自己的实验室信息系统）处理的信息，适用该第三方的隐私政策。
本政策中的“我们”指本仪器的生产商及其授权的服务机构；“您”指使用本仪器的医院、诊所及其工作人员。
## 我们收集的信息
- 设备信息：仪器序列号、软件和固件版本、硬件状态、故障码和运行日志。
- 检测信息：检测项目和结果、盘片批号、样本类型、物种、病例编号、年龄和性别，以及检测时间。
- 网络信息：仪器的 IP 地址、所连接的无线网络名称，以及蜂窝网络基站位置。
- 账户信息：在仪器上登录的用户名，不包括密码。
仪器不会收集动物主人的姓名、电话或住址等个人信息。请勿在病例编号等字段中输入此类信息。
## 仪器使用的功能
- 网络：无线局域网、蜂窝网络和有线网络，用于上传结果、下载校准数据和检查软件更新。
- 蓝牙和串口：仅在您开启后，用于把结果发送到您指定的电脑或扫码设备。
- 扫码器和摄像头：仅用于读取盘片码和条码，不拍摄也不保存图像。
- U 盘：仅在您选择导出结果或升级软件时读写。
在设置中关闭相应功能后，仪器即停止使用该功能。
## 信息的使用
- 向您提供结果上传、远程查看和数据备份等云端服务。
- 下载与盘片批号对应的校准数据，保证检测结果准确。
- 推送软件和固件更新，修复问题并改进功能。
- 分析故障和运行日志，为您提供远程维护和售后服务。
- 在去除可识别信息后进行统计分析，用于改进产品质量。
我们不会将您的信息用于本政策未说明的其他用途。如需用于其他用途，我们会事先征得您的同意。
## 上传与您的同意
只有在您同意本政策后，仪器才会把检测结果和运行日志上传到云端。您可以在设置中随时撤回同意，撤回后仪器将停止上传，但不影响撤回前已经上传的信息。
校准数据的下载和软件更新的检查只发送仪器序列号和版本号，不包含检测结果。
## 存储与保护
- 检测结果首先保存在仪器内部的数据库中，您可以随时查询、导出或删除。
- 上传过程采用加密连接，云端数据存放在具备安全认证的服务器上。
- 我们采取访问控制、权限分级和操作审计等措施，只有经过授权的人员才能接触您的信息。
- 请妥善保管仪器的登录账户和密码，离开仪器时请及时退出登录。
如果发生信息安全事件，我们会及时采取补救措施，并按照法律法规的要求通知您。
## 信息的共享
我们不会出售您的信息。只有在以下情况下，我们才会共享必要的信息：
- 经您明确同意，例如将结果发送给您指定的实验室信息系统。
- 为提供售后服务，与授权的经销商共享设备信息和故障信息。
- 依照法律法规或政府主管部门的要求。
接收信息的合作方须遵守同等的保密和安全要求。
## 第三方服务
云服务运行在专业云服务商的服务器上。我们与服务商签订数据处理协议，要求其仅按照我们的指示处理信息，并采取不低于本政策的保护措施。软件更新包和校准数据也通过这些服务器分发。
## 您的权利
- 查询和导出：您可以在仪器上查询和导出全部检测记录。
- 更正：病例信息有误时，您可以在重新检测时更正。
- 删除：您可以删除仪器上的记录，也可以联系我们删除云端的信息。
- 撤回同意：您可以随时撤回对上传的同意。
我们将在收到您的请求后十五个工作日内予以答复。
## 信息的保留
云端的检测信息在服务期内保留，服务结束或您要求删除后，我们将删除或匿名化处理。运行日志最长保留两年。
## 未经同意的情形
在仪器没有联网，或者您没有同意本政策时，所有信息只保存在仪器本地，不会发送到任何服务器。
## 本政策的更新
本政策可能随产品功能和法律法规的变化而更新。重要变更会通过软件更新说明或仪器提示告知您，更新后的政策在您再次同意后生效。
## 联系我们
如您对本政策有任何疑问、意见或投诉，请联系当地经销商，我们将尽快处理。)";

// The English version of the statement in kPrivacyZh. It makes commitments to the user, among them
// an answer within fifteen working days and operating logs kept for at most two years. These
// figures are written as words in all three languages, so a search for digits does not find them,
// and a change to one has to be made in Chinese, English and German alike. Editing the literal
// changes nothing but the picture. The wording must therefore follow what the instrument and its
// service do, not the other way round.
const char* const kPrivacyEn = R"(# Privacy statement
~ This statement covers the instrument and its cloud service
## Introduction
We take the security of your information, and of your clients' information, seriously. This statement explains what the instrument collects while it is used, how that information is used and protected, and what rights you have. Please read it before you use the network functions.
By tapping “Agree” on the instrument you confirm that you have read and understood this statement. You can read it again at any time on the device information page. If you do not agree, the instrument still runs tests as usual, but no results or logs are sent to the cloud.
## Scope
This statement covers the instrument's software and firmware and the cloud, remote maintenance and update services that go with it. Information processed by other systems, such as your own laboratory information system, falls under their privacy statements.
“We” means the maker of the instrument and its authorised service partners; “you” means the hospital or clinic that uses the instrument, and its staff.
## What we collect
- Device information: serial number, software and firmware versions, hardware state, fault codes and operating logs.
- Test information: tests and results, disc lot, sample type, species, case number, age and sex, and the time of the test.
- Network information: the instrument's IP address, the name of the wireless network in use and the position of the cellular cell.
- Account information: the user name signed in on the instrument, never the password.
The instrument does not collect the names, telephone numbers or addresses of animal owners. Please do not enter such details in fields such as the case number.
## Functions the instrument uses
- Network: wireless LAN, cellular and wired networks, to upload results, download calibration data and check for updates.
- Bluetooth and serial port: only when you switch them on, to send results to a computer or scanner of your choice.
- Scanners and camera: only to read disc codes and bar codes; no pictures are taken or kept.
- USB stick: read or written only when you export results or update the software.
When you switch a function off in the settings, the instrument stops using it.
## How we use it
- To provide result upload, remote viewing and backup in the cloud.
- To download the calibration data of each disc lot, so that results stay accurate.
- To deliver software and firmware updates that fix problems and improve functions.
- To analyse faults and logs for remote maintenance and service.
- To compile statistics, after removing identifying details, that improve our products.
We do not use your information for any purpose not described here without asking you first.
## Upload and your consent
The instrument sends results and logs to the cloud only after you agree to this statement. You can withdraw your consent in the settings at any time; uploads then stop, while information sent before stays unaffected.
Downloading calibration data and checking for updates send only the serial number and version numbers, never test results.
## Storage and protection
- Results are first stored in the instrument's own database, where you can search, export or delete them.
- Uploads travel over encrypted connections to servers that hold recognised security certification.
- Access control, graded permissions and audit trails ensure that only authorised staff can reach your information.
- Keep the instrument's accounts and passwords safe, and sign out when you leave the instrument.
Should a security incident occur, we take remedial action at once and inform you as the law requires.
## Sharing
We never sell your information. We share what is needed only:
- with your explicit consent, for example when results go to a laboratory information system of your choice;
- with authorised dealers, who receive device and fault information to service your instrument;
- when the law or a competent authority requires it.
Every partner that receives information is bound to the same confidentiality and security.
## Third-party services
The cloud service runs on the servers of a professional cloud provider. A data processing agreement binds the provider to handle information only as we instruct and to protect it at least as this statement requires. Update packages and calibration data are delivered through the same servers.
## Your rights
- Access and export: search and export all test records on the instrument.
- Correction: correct case details when a test is repeated.
- Deletion: delete records on the instrument, or ask us to delete information in the cloud.
- Withdrawal: withdraw your consent to uploads at any time.
We answer every request within fifteen working days.
## Retention
Test information in the cloud is kept while the service runs; when it ends, or when you ask, it is deleted or made anonymous. Operating logs are kept for at most two years.
## Without consent
While the instrument is off line, or when you have not agreed to this statement, all information stays on the instrument and is sent to no server.
## Changes to this statement
This statement may change as the product and the law evolve. Important changes are announced in the update notes or on the instrument, and take effect once you agree again.
## Contact
For questions, comments or complaints about this statement, please contact your local dealer; we will respond as soon as possible.)";

// The German version of the statement, with the same fourteen sections. The word in quotes near
// the start, „Zustimmen“ here, “Agree” in English and “同意” in Chinese, is what the user is told to
// tap, so it has to match the label seen on the instrument in that language. In the section on
// sharing, the sentence that ends in a colon and the bullets after it are separate blocks. They
// are set apart by the usual gap, 15 * 0.55 = 8.25 px at scale 1, and nothing ties them together
// if lines are moved.
const char* const kPrivacyDe = R"(# Datenschutzerklärung
~ Diese Erklärung gilt für das Gerät und seinen Cloud-Dienst
## Einleitung
Die Sicherheit Ihrer Daten und der Daten Ihrer Kunden ist uns wichtig. Diese Erklärung beschreibt, welche Daten das Gerät bei der Nutzung erfasst, wie diese Daten verwendet und geschützt werden und welche Rechte Sie haben. Bitte lesen Sie sie, bevor Sie die Netzwerkfunktionen nutzen.
Mit „Zustimmen“ am Gerät bestätigen Sie, dass Sie diese Erklärung gelesen und verstanden haben. Sie können sie jederzeit auf der Seite mit den Geräteinformationen erneut lesen. Wenn Sie nicht zustimmen, führt das Gerät Tests wie gewohnt durch, sendet aber keine Ergebnisse oder Protokolle an die Cloud.
## Geltungsbereich
Diese Erklärung gilt für die Software und Firmware des Geräts sowie für die zugehörigen Cloud-, Fernwartungs- und Aktualisierungsdienste. Für Daten, die andere Systeme verarbeiten, etwa Ihr eigenes Laborinformationssystem, gelten deren Datenschutzerklärungen.
„Wir“ bezeichnet den Hersteller des Geräts und seine autorisierten Servicepartner; „Sie“ bezeichnet die Tierklinik oder Praxis, die das Gerät nutzt, und ihre Mitarbeiter.
## Welche Daten wir erfassen
- Geräteinformationen: Seriennummer, Software- und Firmwareversionen, Hardwarezustand, Fehlercodes und Betriebsprotokolle.
- Testinformationen: Tests und Ergebnisse, Disk-Charge, Probenart, Tierart, Fallnummer, Alter und Geschlecht sowie der Zeitpunkt des Tests.
- Netzwerkinformationen: die IP-Adresse des Geräts, der Name des genutzten WLANs und die Position der Mobilfunkzelle.
- Kontoinformationen: der am Gerät angemeldete Benutzername, niemals das Passwort.
Das Gerät erfasst keine Namen, Telefonnummern oder Anschriften von Tierhaltern. Bitte geben Sie solche Angaben nicht in Felder wie die Fallnummer ein.
## Funktionen, die das Gerät nutzt
- Netzwerk: WLAN, Mobilfunk und kabelgebundenes Netzwerk, um Ergebnisse hochzuladen, Kalibrierdaten herunterzuladen und nach Aktualisierungen zu suchen.
- Bluetooth und serielle Schnittstelle: nur wenn Sie sie einschalten, um Ergebnisse an einen Computer oder Scanner Ihrer Wahl zu senden.
- Scanner und Kamera: nur zum Lesen von Disk-Codes und Barcodes; es werden keine Bilder aufgenommen oder gespeichert.
- USB-Stick: wird nur gelesen oder beschrieben, wenn Sie Ergebnisse exportieren oder die Software aktualisieren.
Wenn Sie eine Funktion in den Einstellungen ausschalten, nutzt das Gerät sie nicht mehr.
## Wie wir die Daten verwenden
- Um das Hochladen, die Fernansicht und die Sicherung der Ergebnisse in der Cloud bereitzustellen.
- Um die Kalibrierdaten jeder Disk-Charge herunterzuladen, damit die Ergebnisse genau bleiben.
- Um Software- und Firmware-Aktualisierungen bereitzustellen, die Fehler beheben und Funktionen verbessern.
- Um Fehler und Protokolle für Fernwartung und Service auszuwerten.
- Um nach Entfernen identifizierender Angaben Statistiken zu erstellen, die unsere Produkte verbessern.
Wir verwenden Ihre Daten für keinen hier nicht beschriebenen Zweck, ohne Sie vorher zu fragen.
## Hochladen und Ihre Zustimmung
Das Gerät sendet Ergebnisse und Protokolle erst an die Cloud, nachdem Sie dieser Erklärung zugestimmt haben. Sie können Ihre Zustimmung jederzeit in den Einstellungen widerrufen; das Hochladen endet dann, bereits gesendete Daten bleiben davon unberührt.
Beim Herunterladen von Kalibrierdaten und bei der Suche nach Aktualisierungen werden nur die Seriennummer und die Versionsnummern gesendet, niemals Testergebnisse.
## Speicherung und Schutz
- Ergebnisse werden zuerst in der eigenen Datenbank des Geräts gespeichert, wo Sie sie suchen, exportieren oder löschen können.
- Hochgeladene Daten werden über verschlüsselte Verbindungen an Server mit anerkannter Sicherheitszertifizierung übertragen.
- Zugriffskontrolle, abgestufte Berechtigungen und Protokollierung stellen sicher, dass nur befugte Mitarbeiter Zugang zu Ihren Daten haben.
- Bewahren Sie die Konten und Passwörter des Geräts sicher auf und melden Sie sich ab, wenn Sie das Gerät verlassen.
Bei einem Sicherheitsvorfall ergreifen wir sofort Abhilfemaßnahmen und informieren Sie, wie es das Gesetz verlangt.
## Weitergabe
Wir verkaufen Ihre Daten niemals. Wir geben nur das Nötige weiter:
- mit Ihrer ausdrücklichen Zustimmung, zum Beispiel wenn Ergebnisse an ein Laborinformationssystem Ihrer Wahl gehen;
- an autorisierte Händler, die Geräte- und Fehlerinformationen für den Service Ihres Geräts erhalten;
- wenn das Gesetz oder eine zuständige Behörde es verlangt.
Jeder Partner, der Daten erhält, ist zu derselben Vertraulichkeit und Sicherheit verpflichtet.
## Dienste Dritter
Der Cloud-Dienst läuft auf den Servern eines professionellen Cloud-Anbieters. Ein Auftragsverarbeitungsvertrag verpflichtet den Anbieter, Daten nur nach unserer Weisung zu verarbeiten und sie mindestens so zu schützen, wie es diese Erklärung verlangt. Aktualisierungspakete und Kalibrierdaten werden über dieselben Server bereitgestellt.
## Ihre Rechte
- Auskunft und Export: alle Testdatensätze am Gerät suchen und exportieren.
- Berichtigung: Falldaten berichtigen, wenn ein Test wiederholt wird.
- Löschung: Datensätze am Gerät löschen oder uns bitten, Daten in der Cloud zu löschen.
- Widerruf: Ihre Zustimmung zum Hochladen jederzeit widerrufen.
Wir beantworten jede Anfrage innerhalb von fünfzehn Arbeitstagen.
## Aufbewahrung
Testdaten in der Cloud werden aufbewahrt, solange der Dienst läuft; wenn er endet oder Sie es verlangen, werden sie gelöscht oder anonymisiert. Betriebsprotokolle werden höchstens zwei Jahre aufbewahrt.
## Ohne Zustimmung
Solange das Gerät offline ist oder Sie dieser Erklärung nicht zugestimmt haben, bleiben alle Daten auf dem Gerät und werden an keinen Server gesendet.
## Änderungen dieser Erklärung
Diese Erklärung kann sich ändern, wenn sich das Produkt und die Gesetze weiterentwickeln. Wichtige Änderungen werden in den Aktualisierungshinweisen oder am Gerät angekündigt und gelten, sobald Sie erneut zustimmen.
## Kontakt
Bei Fragen, Anmerkungen oder Beschwerden zu dieser Erklärung wenden Sie sich bitte an Ihren örtlichen Händler; wir antworten so schnell wie möglich.)";

} // namespace

// Returns the whole source of a page, or an empty string if there is none. Both keys must match
// exactly and nothing is substituted: "help" with "ru" gives kHelpRu, "products" with "de" gives
// an empty string, and so does "help" with "zh", because Chinese is filed under the empty suffix.
// paintTextPage() passes the row's "text" and "lang" options and ends the run on an empty result,
// so a misspelt option does not go unnoticed as a blank page. A new language needs a literal above
// and an entry in this table.
QString longPageSource(const QString& id, const QString& lang)
{
    // Page, then language suffix ("" for Chinese).
    static const QHash<QString, QHash<QString, const char*>> pages = {
        {QStringLiteral("help"),
         {{QString(), kHelpZh},
          {QStringLiteral("en"), kHelpEn},
          {QStringLiteral("de"), kHelpDe},
          {QStringLiteral("ru"), kHelpRu}}},
        {QStringLiteral("products"),
         {{QString(), kProductsZh}, {QStringLiteral("en"), kProductsEn}}},
        {QStringLiteral("newproducts"),
         {{QString(), kNewProductsZh}, {QStringLiteral("en"), kNewProductsEn}}},
        {QStringLiteral("privacy"),
         {{QString(), kPrivacyZh},
          {QStringLiteral("en"), kPrivacyEn},
          {QStringLiteral("de"), kPrivacyDe}}},
    };
    // For an unknown id the first value() returns an empty hash, and the second, finding nothing
    // in it, returns a null pointer; an unknown language gives the same null one step later.
    // Neither call adds an entry. The inner hash comes back by value, but Qt shares its data, so
    // its entries are not copied. The key QString() is a null string, which compares equal to an
    // empty one, so a lang of "" finds the Chinese text.
    const char* text = pages.value(id).value(lang);
    // The table holds only pointers to the literals, and each call decodes the bytes into a new
    // QString. The bytes have to be UTF-8, so this source must be saved and compiled as such. In
    // another encoding the Chinese, the Cyrillic and the umlauts would come out as wrong or
    // replacement characters, without any error at this point.
    return text ? QString::fromUtf8(text) : QString();
}

// Returns a copy of the record for one step card. Its values are given by position: glyph name,
// badge text, Chinese title and text, English title and text, footer. An unused place must
// therefore be held by QString(), or the later values move up. Two of the values steer the layout
// in paintStepPage(). An empty English title leaves out the dividing line and the English text as
// well, even if that text is set. A footer shortens the card from 176 to 146 px to make room below
// it.
StepPage stepPage(const QString& id)
{
    // The wording has to suit the height of the card, which runs from 78 to 254 px when there is
    // no footer. A Chinese title of one line and a text of two end at 94 + 28 + 4 + 48 = 174, and
    // 10 px more bring the English title to 184. One line of 21 px and two of 19 px then end at
    // 243. A third English line would reach 262, past the card's edge. Type sizes are fixed here,
    // with no search for a fitting scale as on the long pages, so longer wording needs a new
    // layout.
    static const QHash<QString, StepPage> pages = {
        {QStringLiteral("help1"),
         {QStringLiteral("drawer"), QStringLiteral("1"), QStringLiteral("第一步　放入盘片"),
          QStringLiteral("舱门打开后，撕去盘片上的蓝色膜，将盘片平放入托盘。"),
          QStringLiteral("Step 1  Load the disc"),
          QStringLiteral("Peel the blue film off the disc and lay it flat on the tray."),
          QString()}},
        {QStringLiteral("help2"),
         {QStringLiteral("pipette"), QStringLiteral("2"), QStringLiteral("第二步　加样"),
          QStringLiteral("用移液器垂直吸取样本，由加样孔缓慢注入，避免产生气泡。"),
          QStringLiteral("Step 2  Add the sample"),
          QStringLiteral("Hold the pipette upright and fill the sample port slowly."), QString()}},
        {QStringLiteral("help3"),
         {QStringLiteral("report"), QStringLiteral("3"), QStringLiteral("第三步　检测与报告"),
          QStringLiteral("点击“进舱”开始检测，约 12 分钟后自动显示报告。"),
          QStringLiteral("Step 3  Test and report"),
          QStringLiteral("Tap “Load” to start; the report appears after about 12 minutes."),
          QString()}},
        // The disc pages carry no words: the screen draws them in the
        // interface language.
        {QStringLiteral("panelhelp1"),
         {QStringLiteral("disc"), QStringLiteral("1"), QString(), QString(), QString(), QString(),
          QStringLiteral("1 / 2")}},
        {QStringLiteral("panelhelp2"),
         {QStringLiteral("pipette"), QStringLiteral("2"), QString(), QString(), QString(),
          QString(), QStringLiteral("2 / 2")}},
    };
    // An unknown id gives a default StepPage. paintStepPage() recognises it by its empty glyph and
    // ends the run with the id in the message, so every entry above needs a glyph name, even one
    // that carries no words.
    return pages.value(id);
}
