<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="zh_CN">
<context>
    <name>A4Page</name>
    <message>
        <source>打印中</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>AgingDialog</name>
    <message>
        <source>停止检测</source>
        <translation>停止检测</translation>
    </message>
    <message>
        <source>开始老化检测</source>
        <translation>开始老化检测</translation>
    </message>
</context>
<context>
    <name>AgingScreen</name>
    <message>
        <source>老化状态</source>
        <translation>老化状态</translation>
    </message>
    <message>
        <source>开始老化检测</source>
        <translation>开始老化检测</translation>
    </message>
    <message>
        <source>退出老化</source>
        <translation>退出老化</translation>
    </message>
    <message>
        <source>删除数据</source>
        <translation>删除数据</translation>
    </message>
    <message>
        <source>下</source>
        <translation>下</translation>
    </message>
    <message>
        <source>上</source>
        <translation>上</translation>
    </message>
    <message>
        <source>顶</source>
        <translation>顶</translation>
    </message>
    <message>
        <source>尾</source>
        <translation>尾</translation>
    </message>
    <message>
        <source>确定删除老化数据?</source>
        <translation>确定删除老化数据?</translation>
    </message>
    <message>
        <source>删除成功!</source>
        <translation>删除成功!</translation>
    </message>
</context>
<context>
    <name>AllUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>英式单位</source>
        <translation>Konvenční jednotky</translation>
    </message>
    <message>
        <source>国际单位</source>
        <translation>Jednotky SI</translation>
    </message>
</context>
<context>
    <name>BaseStyleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>BaudrateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>BunSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>CalibriteChangeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>系数:</source>
        <translation>Faktor:</translation>
    </message>
    <message>
        <source>系数无效，请重新输入</source>
        <translation>Neplatný faktor, zadejte znovu</translation>
    </message>
    <message>
        <source>如果修改定标系数</source>
        <translation>Pokud se změní kalibrační faktory,</translation>
    </message>
    <message>
        <source>需要重新做质控检测</source>
        <translation>je nutné zopakovat KK</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Ukládání</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uložení selhalo</translation>
    </message>
</context>
<context>
    <name>ChamberInOutAgingDialog</name>
    <message>
        <source>进出仓</source>
        <translation>进出仓</translation>
    </message>
    <message>
        <source>进出仓状态</source>
        <translation>进出仓状态</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>开始检测</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>停止检测</source>
        <translation>停止检测</translation>
    </message>
</context>
<context>
    <name>CheckCancelDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>检测取消中,请等待</source>
        <translation>Ruší se test, čekejte</translation>
    </message>
</context>
<context>
    <name>CheckCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Tisk zkušební strany</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Název kliniky</translation>
    </message>
    <message>
        <source>种类设置</source>
        <translation>Druhy</translation>
    </message>
    <message>
        <source>单  位</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <source>项目语言</source>
        <translation>Jazyk testů</translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Externí tiskárna nenalezena</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Znovu připojte kabel tiskárny</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Došel papír, vyměňte roli</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Probíhá test</translation>
    </message>
    <message>
        <source>是否提交补盘申请？</source>
        <translation>Požádat o náhradní disk?</translation>
    </message>
    <message>
        <source>提交中</source>
        <translation>Odesílání</translation>
    </message>
    <message>
        <source>提交成功！</source>
        <translation>Odesláno!</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Zrušit test? Disk pak bude nepoužitelný!</translation>
    </message>
    <message>
        <source>请联系当地经销商申请补盘。</source>
        <translation>O náhradní disk požádejte místního distributora.</translation>
    </message>
    <message>
        <source>请联系</source>
        <translation>Kontaktujte </translation>
    </message>
    <message>
        <source>或当地经销商申请补盘。</source>
        <translation> nebo místního distributora ohledně náhradního disku.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>Přístroj je offline a nemůže odeslat žádost. O náhradní disk požádejte místního distributora a připojte se v [Nastavení]-[Komunikace], abyste příště mohli odeslat.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系%1或当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>Přístroj je offline a nemůže odeslat žádost. O náhradní disk požádejte %1 nebo místního distributora a připojte se v [Nastavení]-[Komunikace], abyste příště mohli odeslat.</translation>
    </message>
    <message>
        <source>未提交成功，请联系当地经销商申请补盘。</source>
        <translation>Odeslání selhalo. O náhradní disk požádejte místního distributora.</translation>
    </message>
    <message>
        <source>未提交成功，请联系</source>
        <translation>Odeslání selhalo. Kontaktujte </translation>
    </message>
</context>
<context>
    <name>CheckResultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Zasunout</translation>
    </message>
    <message>
        <source>宠物种类:</source>
        <translation>Druh:</translation>
    </message>
    <message>
        <source>宠物昵称:</source>
        <translation>Pacient:</translation>
    </message>
    <message>
        <source>病历号:</source>
        <translation>Č.:</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Vzorek:</translation>
    </message>
    <message>
        <source>宠物性别:</source>
        <translation>Pohlaví:</translation>
    </message>
    <message>
        <source>宠物年龄:</source>
        <translation>Věk:</translation>
    </message>
    <message>
        <source>检测时间:</source>
        <translation>Měřeno:</translation>
    </message>
    <message>
        <source>样本状态:</source>
        <translation>Kvalita:</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>↑↓</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. rozmezí</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Kód chyby: %1</translation>
    </message>
    <message>
        <source>备注：样本混匀不充分，结果仅供参考</source>
        <translation>Pozn.: vzorek nedostatečně promíchán; výsledky pouze orientační</translation>
    </message>
    <message>
        <source>备注：检测过程中温度异常，结果仅供参考</source>
        <translation>Pozn.: abnormální teplota během testu; výsledky pouze orientační</translation>
    </message>
    <message>
        <source>样本是否使用EDTA抗凝管采集？</source>
        <translation>Byl vzorek odebrán do zkumavky s EDTA?</translation>
    </message>
    <message>
        <source>备注：EDTA抗凝样本，结果仅供参考</source>
        <translation>Pozn.: vzorek s EDTA; výsledky pouze orientační</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Vyjměte disk</translation>
    </message>
</context>
<context>
    <name>ChkTypeSelectDialog</name>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Předanestetický (7+3)</translation>
    </message>
    <message>
        <source>电解质内部检测盘片</source>
        <translation>Interní disk elektrolytů</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Žádné záznamy!</translation>
    </message>
</context>
<context>
    <name>DAgingDialog</name>
    <message>
        <source>停止检测</source>
        <translation>停止检测</translation>
    </message>
    <message>
        <source>开始老化检测</source>
        <translation>开始老化检测</translation>
    </message>
</context>
<context>
    <name>DatabaseDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>导  出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>删  除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Vložte USB disk</translation>
    </message>
    <message>
        <source>文件已经存在，是否替换现有文件</source>
        <translation>Soubor již existuje. Nahradit?</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Ukládání</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uložení selhalo</translation>
    </message>
    <message>
        <source>确定删除?</source>
        <translation>Smazat?</translation>
    </message>
    <message>
        <source>删除后无法恢复</source>
        <translation>Tuto akci nelze vrátit</translation>
    </message>
    <message>
        <source>设备将会重启</source>
        <translation>Přístroj se restartuje</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Smazání selhalo</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Smazáno</translation>
    </message>
</context>
<context>
    <name>DateRangeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Začátek:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Konec:</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Hledat</translation>
    </message>
</context>
<context>
    <name>DateTimeSelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Konec:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Začátek:</translation>
    </message>
</context>
<context>
    <name>DateTimeSetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>自动同步</source>
        <translation>Auto synchr.</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>时</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>min</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>系统日期及时间异常，请调整至当前日期、时间。</source>
        <translation>Datum a čas systému jsou chybné. Nastavte aktuální datum a čas.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Uloženo!</translation>
    </message>
</context>
<context>
    <name>DebugAgingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>电机老化</source>
        <translation>电机老化</translation>
    </message>
    <message>
        <source>进出舱老化</source>
        <translation>进出舱老化</translation>
    </message>
    <message>
        <source>曝光老化</source>
        <translation>曝光老化</translation>
    </message>
    <message>
        <source>下位机重启</source>
        <translation>下位机重启</translation>
    </message>
    <message>
        <source>SPI老化</source>
        <translation>SPI老化</translation>
    </message>
    <message>
        <source>整体老化</source>
        <translation>整体老化</translation>
    </message>
</context>
<context>
    <name>DebugDialog</name>
    <message>
        <source>电机转</source>
        <translation>电机转</translation>
    </message>
    <message>
        <source>进出舱</source>
        <translation>进出舱</translation>
    </message>
    <message>
        <source>有无盘</source>
        <translation>有无盘</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>电机</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>硬件</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>进舱</source>
        <translation>进舱</translation>
    </message>
    <message>
        <source>出舱</source>
        <translation>出舱</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>正转</source>
        <translation>正转</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>温度控制</source>
        <translation>温度控制</translation>
    </message>
    <message>
        <source>温度手动校正</source>
        <translation>温度手动校正</translation>
    </message>
    <message>
        <source>调温</source>
        <translation>调温</translation>
    </message>
    <message>
        <source>停止加热</source>
        <translation>停止加热</translation>
    </message>
    <message>
        <source>零点</source>
        <translation>零点</translation>
    </message>
    <message>
        <source>非零</source>
        <translation>非零</translation>
    </message>
    <message>
        <source>读取定位</source>
        <translation>读取定位</translation>
    </message>
    <message>
        <source>IR电流</source>
        <translation>IR电流</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>请输入确认码“%1”</source>
        <translation>请输入确认码“%1”</translation>
    </message>
    <message>
        <source>警告！该命令很危险</source>
        <translation>警告！该命令很危险</translation>
    </message>
    <message>
        <source>校正成功</source>
        <translation>校正成功</translation>
    </message>
    <message>
        <source>校正失败</source>
        <translation>校正失败</translation>
    </message>
    <message>
        <source>没有定位数据</source>
        <translation>没有定位数据</translation>
    </message>
    <message>
        <source>MAC地址一致</source>
        <translation>MAC地址一致</translation>
    </message>
    <message>
        <source>MAC地址不一致</source>
        <translation>MAC地址不一致</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>设置成功</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>设置失败</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Soukromí</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>软件版本:</source>
        <translation>Software:</translation>
    </message>
    <message>
        <source>硬件版本1:</source>
        <translation>Hardware 1:</translation>
    </message>
    <message>
        <source>硬件版本2:</source>
        <translation>Hardware 2:</translation>
    </message>
    <message>
        <source>服务器上次同步时间:%1</source>
        <translation>Poslední synchr. se serverem: %1</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>Č. přístroje:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Čekejte</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Nastavte síť na stránce komunikace</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>Aktualizační soubor ještě není stažen. Aktualizujte později.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>Již nejnovější verze!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Síť odpojena. Připojte se znovu.</translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>Nalezena nová verze, aktualizujte</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Aktualizace úspěšná!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Aktualizace selhala!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Bez souhlasu se zásadami ochrany soukromí nelze výsledky nahrát na server. Souhlasíte?</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Komprimace</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Nahrání selhalo!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Nahrání úspěšné!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Časový limit nahrávání vypršel!</translation>
    </message>
</context>
<context>
    <name>DialogRebootTip</name>
    <message>
        <source>取 消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>您已开机超过24小时,设备将在倒计时结束后自动重启。如不想重启，请及时点击取消</source>
        <translation>Analyzátor je zapnutý déle než 24 hodin a po uplynutí odpočtu se restartuje. Chcete-li tomu zabránit, stiskněte Zrušit.</translation>
    </message>
    <message>
        <source>倒计时:%1</source>
        <translation>Odpočet: %1</translation>
    </message>
</context>
<context>
    <name>DiscCodeDialog</name>
    <message>
        <source>建议使用抗凝血浆、血清
溶血样本可能导致异常结果</source>
        <translation>Doporučena plazma s antikoagulantem nebo sérum
Hemolytické vzorky mohou zkreslit výsledky</translation>
    </message>
    <message>
        <source>建议使用肝素锂抗凝管采血
采血后立即检测
无需添加稀释液
请勿使用溶血样本</source>
        <translation>Odebírejte do zkumavek s lithium-heparinem
Měřte ihned po odběru
Ředidlo není třeba
Nepoužívejte hemolytické vzorky</translation>
    </message>
    <message>
        <source>样本：请使用血浆或血清
样本加样量：100uL
样本制备完成后请立即检测</source>
        <translation>Vzorek: plazma nebo sérum
Objem vzorku: 100uL
Měřte ihned po přípravě vzorku</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>请扫描盘片信息</source>
        <translation>Naskenujte kód disku</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Kód chyby: 0212</translation>
    </message>
    <message>
        <source>盘片已过期,请更换盘片</source>
        <translation>Disk je prošlý. Použijte jiný disk.</translation>
    </message>
    <message>
        <source>当前软件版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成软件升级。</source>
        <translation>Software není aktuální. Aktualizujte jej v Nastavení → Informace o přístroji.</translation>
    </message>
    <message>
        <source>演示二维码无法使用，请重新扫描</source>
        <translation>Demo kód nelze použít. Naskenujte znovu.</translation>
    </message>
    <message>
        <source>请扫描铝箔袋上二维码</source>
        <translation>Naskenujte kód na fóliovém sáčku</translation>
    </message>
    <message>
        <source>盘片二维码已使用过,请勿重复扫描</source>
        <translation>Tento kód disku byl již použit. Neskenujte jej znovu.</translation>
    </message>
    <message>
        <source>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</source>
        <translation>Hardware 1 není aktuální. Aktualizujte jej v Nastavení → Informace o přístroji.</translation>
    </message>
    <message>
        <source>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</source>
        <translation>Hardware 2 není aktuální. Aktualizujte jej v Nastavení → Informace o přístroji.</translation>
    </message>
    <message>
        <source>首次使用“凝血四项检测盘片”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Před prvním koagulačním diskem se 4 testy seřiďte přístroj seřizovacím diskem a podle jeho návodu.</translation>
    </message>
    <message>
        <source>首次使用“凝血检查盘片(4)”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Před prvním koagulačním diskem (4) seřiďte přístroj seřizovacím diskem a podle jeho návodu.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Neplatný kód. Naskenujte znovu.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;?</source>
        <translation>Měřit „%1“?</translation>
    </message>
</context>
<context>
    <name>EnglishQuenorPinyin</name>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Symboly</translation>
    </message>
</context>
<context>
    <name>ErrInfoDialog</name>
    <message>
        <source>错误码:</source>
        <translation>Kód:</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Vysvětlení</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>HL7CheckDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>Č. karty</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Pacient</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Samec</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Samice</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Kastrovaný</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>第 一 步</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>第 二 步</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>第 三 步</source>
        <translation>Krok 3</translation>
    </message>
</context>
<context>
    <name>ImmCardCheck</name>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Byla karta inkubována mimo přístroj při 37 °C 15 minut?
(Dodržte přesně tento čas, jinak může test selhat.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Byla karta inkubována mimo přístroj při 37 °C 10 minut?
(Dodržte přesně tento čas, jinak může test selhat.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Byla karta po přidání vzorku inkubována 10 minut při pokojové teplotě?
(Dodržte přesně tento čas, jinak může test selhat.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Byla karta po přidání vzorku inkubována 15 minut při pokojové teplotě?
(Dodržte přesně tento čas, jinak může test selhat.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测
再室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Chráněno před světlem, ředidlo inkubováno 5 min, vzorek přidán,
poté inkubace 10 minut při pokojové teplotě?
(Dodržte přesně tento čas, jinak může test selhat.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外孵育%1分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Byla karta inkubována mimo přístroj %1 min?
(Dodržte přesně tento čas, jinak může test selhat.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Chráněno před světlem, ředidlo inkubováno 5 min před přidáním vzorku?
(Dodržte přesně tento čas, jinak může test selhat.)</translation>
    </message>
    <message>
        <source>犬C-反应蛋白</source>
        <translation>Psí C-reaktivní protein</translation>
    </message>
    <message>
        <source>猫血清淀粉样蛋白A</source>
        <translation>Kočičí sérový amyloid A</translation>
    </message>
    <message>
        <source>犬瘟热病毒抗体</source>
        <translation>Protilátky proti viru psinky</translation>
    </message>
    <message>
        <source>犬细小病毒抗体</source>
        <translation>Protilátky proti psímu parvoviru</translation>
    </message>
    <message>
        <source>猫瘟热病毒抗体</source>
        <translation>Protilátky proti viru panleukopenie koček</translation>
    </message>
    <message>
        <source>猫疱疹病毒抗体</source>
        <translation>Protilátky proti kočičímu herpesviru</translation>
    </message>
    <message>
        <source>猫杯状病毒抗体</source>
        <translation>Protilátky proti kočičímu kaliciviru</translation>
    </message>
    <message>
        <source>犬细小病毒</source>
        <translation>Psí parvovirus</translation>
    </message>
    <message>
        <source>犬瘟热病毒</source>
        <translation>Virus psinky</translation>
    </message>
    <message>
        <source>犬冠状病毒</source>
        <translation>Psí koronavirus</translation>
    </message>
    <message>
        <source>犬孕酮</source>
        <translation>Psí progesteron</translation>
    </message>
    <message>
        <source>猫胰腺特异性脂肪酶</source>
        <translation>Kočičí pankreatická lipáza</translation>
    </message>
    <message>
        <source>犬胰腺特异性脂肪酶</source>
        <translation>Psí pankreatická lipáza</translation>
    </message>
    <message>
        <source>猫冠状病毒</source>
        <translation>Kočičí koronavirus</translation>
    </message>
    <message>
        <source>猫疱疹病毒</source>
        <translation>Kočičí herpesvirus</translation>
    </message>
    <message>
        <source>猫瘟热病毒</source>
        <translation>Virus panleukopenie koček</translation>
    </message>
    <message>
        <source>犬总甲状腺素</source>
        <translation>Psí celkový tyroxin</translation>
    </message>
    <message>
        <source>犬B型脑钠肽前体</source>
        <translation>Psí NT-proBNP</translation>
    </message>
    <message>
        <source>猫B型脑钠肽前体</source>
        <translation>Kočičí NT-proBNP</translation>
    </message>
    <message>
        <source>皮质醇</source>
        <translation>Kortizol</translation>
    </message>
    <message>
        <source>对称二甲基精氨酸</source>
        <translation>Symetrický dimethylarginin</translation>
    </message>
    <message>
        <source>猫白血病抗原</source>
        <translation>Antigen viru leukemie koček</translation>
    </message>
</context>
<context>
    <name>ImmCheckCancelDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>检测取消中,请等待</source>
        <translation>Ruší se test, čekejte</translation>
    </message>
</context>
<context>
    <name>ImmCheckDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Zrušit test? Po potvrzení bude karta znehodnocena!</translation>
    </message>
</context>
<context>
    <name>ImmCheckResultDialog</name>
    <message>
        <source>0401 通讯故障</source>
        <translation>0401 Chyba komunikace</translation>
    </message>
    <message>
        <source>0402 通讯线已断开，请重新连接</source>
        <translation>0402 Kabel odpojen, připojte znovu</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Zasunout</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Druh: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Pacient: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Majitel: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Č. karty: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Pohlaví: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Věk: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Typ vzorku: %1</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Šarže karet: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretace</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Interpretace výsledku %1</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Čas zprávy: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Vyšetřil: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Zkontroloval: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Výsledek platí pouze pro tento vzorek</translation>
    </message>
    <message>
        <source>是否继续“快速检测”？</source>
        <translation>Pokračovat rychlým testem?</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Kód chyby: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Kabel odpojen, připojte znovu</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Imunologická zpráva</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Druh: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Pacient: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Majitel: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Č. karty: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Pohlaví: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Věk: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Typ vzorku: %1</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Šarže karet: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Odesláno:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Měřeno: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Vytištěno: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Referenční rozmezí</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Pozn.: protože diagnóza každého případu je složitá a individuální, tato interpretace je pouze orientační a není jediným podkladem pro diagnózu.</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Odeslal:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Vyšetřil:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Zkontroloval:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Poznámky:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Pozn.: výsledek platí pouze pro tento vzorek</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Mírná infekce</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Středně těžká infekce</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Těžká infekce</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Sledování</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Zánět</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Závažná infekce</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativní</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Nízká hladina protilátek</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Střední hladina protilátek</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Vysoká hladina protilátek</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Slabě pozitivní</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Pozitivní</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Silně pozitivní</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>Anestrus</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>Proestrus</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>Estrus</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>Diestrus</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Zvýšený</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Dolní mez normy</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Podezření</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP normální</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Podezření na poruchu funkce srdce, doporučeno další vyšetření</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Doporučeno další kardiologické vyšetření</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Porucha funkce kůry nadledvin, hodnotit s dalšími vyšetřeními</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Porucha funkce kůry nadledvin, hodnotit s klinikou a dalšími výsledky</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Podezření na poruchu ledvin (další vyšetření)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Onemocnění ledvin pravděpodobné</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Vysoké riziko infekce (další vyšetření)</translation>
    </message>
    <message>
        <source>&lt;%1mg/L 正常</source>
        <translation>&lt;%1mg/L Normální</translation>
    </message>
    <message>
        <source>%1-%2mg/L 轻度感染</source>
        <translation>%1-%2mg/L Mírná infekce</translation>
    </message>
    <message>
        <source>%1-%2mg/L 中度感染</source>
        <translation>%1-%2mg/L Středně těžká infekce</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 重度感染</source>
        <translation>&gt;%1mg/L Těžká infekce</translation>
    </message>
    <message>
        <source>%1-%2mg/L 观察期</source>
        <translation>%1-%2mg/L Sledování</translation>
    </message>
    <message>
        <source>%1-%2mg/L 炎症期</source>
        <translation>%1-%2mg/L Zánět</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 严重感染</source>
        <translation>&gt;%1mg/L Závažná infekce</translation>
    </message>
    <message>
        <source>&lt;%1IU/L 阴性</source>
        <translation>&lt;%1IU/L Negativní</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平低</source>
        <translation>%1-%2IU/L Nízká hladina protilátek</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平中等</source>
        <translation>%1-%2IU/L Střední hladina protilátek</translation>
    </message>
    <message>
        <source>≥%1IU/L 抗体水平高</source>
        <translation>≥%1IU/L Vysoká hladina protilátek</translation>
    </message>
    <message>
        <source>≤%1ug/mL 阴性</source>
        <translation>≤%1ug/mL Negativní</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 弱阳性</source>
        <translation>&gt;%1ug/mL Slabě pozitivní</translation>
    </message>
    <message>
        <source>≥%1ug/mL 阳性</source>
        <translation>≥%1ug/mL Pozitivní</translation>
    </message>
    <message>
        <source>≥%1ug/mL 强阳性</source>
        <translation>≥%1ug/mL Silně pozitivní</translation>
    </message>
    <message>
        <source>&lt;%1ug/L 正常</source>
        <translation>&lt;%1ug/L Normální</translation>
    </message>
    <message>
        <source>%1-%2ug/L 偏高</source>
        <translation>%1-%2ug/L Zvýšený</translation>
    </message>
    <message>
        <source>%1-%2ug/L 阳性</source>
        <translation>%1-%2ug/L Pozitivní</translation>
    </message>
    <message>
        <source>&gt;%1ug/L 强阳性</source>
        <translation>&gt;%1ug/L Silně pozitivní</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 阳性</source>
        <translation>&gt;%1ug/mL Pozitivní</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 强阳性</source>
        <translation>&gt;%1ug/mL Silně pozitivní</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 乏情期</source>
        <translation>&lt;%1ng/mL Anestrus</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 发情前期</source>
        <translation>%1-%2ng/mL Proestrus</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 发情期</source>
        <translation>%1-%2ng/mL Estrus</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 间情期</source>
        <translation>&gt;%1ng/mL Diestrus</translation>
    </message>
    <message>
        <source>&lt;%1nmol/L 低</source>
        <translation>&lt;%1nmol/L Nízký</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常偏低</source>
        <translation>%1-%2nmol/L Dolní mez normy</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常</source>
        <translation>%1-%2nmol/L Normální</translation>
    </message>
    <message>
        <source>&gt;%1nmol/L 偏高</source>
        <translation>&gt;%1nmol/L Zvýšený</translation>
    </message>
    <message>
        <source>&lt;%1pmol/L B型脑钠肽前体浓度正常</source>
        <translation>&lt;%1pmol/L NT-proBNP normální</translation>
    </message>
    <message>
        <source>%1-%2pmol/L 心功能异常 浓度含量较高建议进一步检查</source>
        <translation>%1-%2pmol/L Porucha funkce srdce, vysoká hladina, doporučeno další vyšetření</translation>
    </message>
    <message>
        <source>&gt;%1pmol/L 阳性</source>
        <translation>&gt;%1pmol/L Pozitivní</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 肾上腺皮质功能异常，建议结合其它检查仪器判断</source>
        <translation>&lt;%1ng/mL Porucha funkce kůry nadledvin, doporučeno hodnotit s dalšími vyšetřeními</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 正常</source>
        <translation>%1-%2ng/mL Normální</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断</source>
        <translation>&gt;%1ng/mL Porucha funkce kůry nadledvin, doporučeno hodnotit s klinikou a dalšími výsledky</translation>
    </message>
    <message>
        <source>&lt;%1ug/dL 阴性</source>
        <translation>&lt;%1ug/dL Negativní</translation>
    </message>
    <message>
        <source>%1-%2ug/dL 疑似肾脏异常（建议进一步检查）</source>
        <translation>%1-%2ug/dL Podezření na poruchu ledvin (doporučeno další vyšetření)</translation>
    </message>
    <message>
        <source>&gt;%1ug/dL 患肾脏疾病可能性高</source>
        <translation>&gt;%1ug/dL Onemocnění ledvin pravděpodobné</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 阴性</source>
        <translation>&lt;%1ng/mL Negativní</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 感染风险高(需进一步检查)</source>
        <translation>%1-%2ng/mL Vysoké riziko infekce (nutné další vyšetření)</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 阳性</source>
        <translation>&gt;%1ng/mL Pozitivní</translation>
    </message>
    <message>
        <source>请联系当地经销商或%1</source>
        <translation>Kontaktujte místního distributora nebo %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Kontaktujte místního distributora</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Výsledek: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Interpretace: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Čas zprávy: %1</translation>
    </message>
</context>
<context>
    <name>ImmCodeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>请扫描检测卡信息</source>
        <translation>Naskenujte kód testovací karty</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Kód chyby: 0212</translation>
    </message>
    <message>
        <source>检测卡已过期,请更换检测卡</source>
        <translation>Karta je prošlá. Použijte jinou kartu.</translation>
    </message>
    <message>
        <source>检测卡二维码已使用过,请勿重复扫描</source>
        <translation>Kód této karty již byl použit. Neskenujte jej znovu.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Neplatný kód. Naskenujte znovu.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;</source>
        <translation>Provést test &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>ImmDeviceInfoDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>硬件版本:</source>
        <translation>Hardware:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>Č. přístroje:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Čekejte</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Nastavte síť na stránce komunikace</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>Aktualizační soubor ještě není stažen. Aktualizujte později.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>Již nejnovější verze!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Síť odpojena. Připojte se znovu.</translation>
    </message>
    <message>
        <source>免疫硬件发现新版本,请更新</source>
        <translation>Nalezena nová verze imunologického hardwaru, aktualizujte</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Aktualizace úspěšná!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Aktualizace selhala!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>Komunikační kabel odpojen. Připojte znovu!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>Chyba komunikace!</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Komprimace</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Nahrání selhalo!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Nahrání úspěšné!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Časový limit nahrávání vypršel!</translation>
    </message>
</context>
<context>
    <name>ImmFaultBox</name>
    <message>
        <source>故障码：0401</source>
        <translation>Kód chyby: 0401</translation>
    </message>
    <message>
        <source>通讯故障</source>
        <translation>Chyba komunikace</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Kód chyby: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Kabel odpojen, připojte znovu</translation>
    </message>
    <message>
        <source>故障码：0004</source>
        <translation>Kód chyby: 0004</translation>
    </message>
    <message>
        <source>请联系当地经销商或</source>
        <translation>Kontaktujte místního distributora nebo</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Kontaktujte místního distributora</translation>
    </message>
    <message>
        <source>故障码：0405</source>
        <translation>Kód chyby: 0405</translation>
    </message>
    <message>
        <source>故障码：0406</source>
        <translation>Kód chyby: 0406</translation>
    </message>
    <message>
        <source>故障码：0407</source>
        <translation>Kód chyby: 0407</translation>
    </message>
</context>
<context>
    <name>ImmOutputChipDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Zasunout</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Vysouvání zásuvky...</translation>
    </message>
    <message>
        <source>请将检测卡放入机器</source>
        <translation>Vložte testovací kartu do přístroje</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Zasouvání zásuvky...</translation>
    </message>
</context>
<context>
    <name>ImmPatientInformationDialog</name>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Zrušit test? Po potvrzení bude karta znehodnocena!</translation>
    </message>
</context>
<context>
    <name>ImmSelectSpeciesDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>ImmSelectSwatchTypeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Plná krev</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Sérum</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Plazma</translation>
    </message>
    <message>
        <source>粪  便</source>
        <translation>Výkaly</translation>
    </message>
    <message>
        <source>结膜上皮细胞 </source>
        <translation>Buňky spojivky</translation>
    </message>
    <message>
        <source>口腔上皮细胞 </source>
        <translation>Buňky dutiny ústní</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Plná krev</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Sérum</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plazma</translation>
    </message>
    <message>
        <source>粪便</source>
        <translation>Výkaly</translation>
    </message>
    <message>
        <source>结膜上皮细胞</source>
        <translation>Epitelové buňky spojivky</translation>
    </message>
    <message>
        <source>口腔上皮细胞</source>
        <translation>Epitelové buňky dutiny ústní</translation>
    </message>
</context>
<context>
    <name>InHubSettingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
</context>
<context>
    <name>InputLOTNODialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>请输入质控品批号:</source>
        <translation>Šarže kontroly:</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Zrušit test? Disk pak již nepůjde použít!</translation>
    </message>
</context>
<context>
    <name>InputPasswordDialog</name>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Zadejte heslo:</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Chybné heslo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>生化检测</source>
        <translation>Biochemie</translation>
    </message>
    <message>
        <source>免疫检测</source>
        <translation>Imunologie</translation>
    </message>
    <message>
        <source>新品介绍</source>
        <translation>Novinky</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>生产老化</source>
        <translation>Zahořování</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Stárnutí</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Info o chybě</translation>
    </message>
    <message>
        <source>故障码:%1</source>
        <translation>Kód chyby: %1</translation>
    </message>
    <message>
        <source>免疫设备开机报错</source>
        <translation>Chyba spuštění imunologického modulu </translation>
    </message>
    <message>
        <source>是否退出程序并关机？</source>
        <translation>Ukončit program a vypnout analyzátor?</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Čekejte</translation>
    </message>
    <message>
        <source>软件发现新版本,请更新</source>
        <translation>Nalezena nová verze softwaru, aktualizujte</translation>
    </message>
    <message>
        <source>硬件1发现新版本,请更新</source>
        <translation>Nalezen nový firmware hlavní desky, aktualizujte</translation>
    </message>
    <message>
        <source>硬件2发现新版本,请更新</source>
        <translation>Nalezen nový firmware FPGA, aktualizujte</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Software: </translation>
    </message>
    <message>
        <source>硬件1</source>
        <translation>Hlavní deska: </translation>
    </message>
    <message>
        <source>硬件2</source>
        <translation>FPGA: </translation>
    </message>
    <message>
        <source>免疫硬件</source>
        <translation>Imunologický modul: </translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>nalezena nová verze, aktualizujte</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Aktualizace úspěšná!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Aktualizace selhala!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>Kabel je odpojen. Připojte jej znovu!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>Chyba komunikace!</translation>
    </message>
    <message>
        <source>扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；</source>
        <translation>Chyba skeneru. Externí skener znovu připojte; u vestavěného skeneru restartujte přístroj.</translation>
    </message>
    <message>
        <source>故障码：0302</source>
        <translation>Kód chyby: 0302</translation>
    </message>
    <message>
        <source>检测进行中，无法做质控</source>
        <translation>Probíhá test; KK nelze provést</translation>
    </message>
    <message>
        <source>确认进行质控检测？</source>
        <translation>Spustit test KK?</translation>
    </message>
    <message>
        <source>如做生化检测请返回主界面</source>
        <translation>Pro biochemický test se vraťte na hlavní obrazovku</translation>
    </message>
    <message>
        <source>当前硬件版本1不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1升级。</source>
        <translation>Firmware hardwaru 1 není aktuální. Aktualizujte jej v „Nastavení systému“ → „Informace o přístroji“.</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Došel papír, vyměňte roli</translation>
    </message>
</context>
<context>
    <name>Net3GConfigureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>连  接</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>没有连接网络</source>
        <translation>Síť není připojena</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Připojeno k serveru</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Čekejte</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Připojení k síti selhalo</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Připojení k síti ztraceno</translation>
    </message>
    <message>
        <source>已拨号，未连接至服务器</source>
        <translation>Linka aktivní, bez serveru</translation>
    </message>
</context>
<context>
    <name>NetworkSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>无线局域网</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>蜂窝网络</source>
        <translation>Mobilní síť</translation>
    </message>
</context>
<context>
    <name>NotStoredBox</name>
    <message>
        <source>结果未保存</source>
        <translation>Výsledek nebyl uložen</translation>
    </message>
    <message>
        <source>数据库写入失败</source>
        <translation>Zápis do databáze selhal</translation>
    </message>
    <message>
        <source>请打印或抄录本次结果</source>
        <translation>Vytiskněte nebo si zapište výsledek</translation>
    </message>
</context>
<context>
    <name>NumberInputPanel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NumberKeyBoardWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>输入不能超出%1</source>
        <translation>Hodnota nesmí překročit %1</translation>
    </message>
</context>
<context>
    <name>OperateSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>撕蓝膜提示</source>
        <translation>Připomínka fólie</translation>
    </message>
    <message>
        <source>水盒盘提示</source>
        <translation>Připomínka vodní misky</translation>
    </message>
    <message>
        <source>样本离心提示</source>
        <translation>Připomínka centrifugace</translation>
    </message>
</context>
<context>
    <name>OrganizationCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>医院名称：</source>
        <translation>Klinika:</translation>
    </message>
    <message>
        <source>手机号：</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>经销商公司名：</source>
        <translation>Distributor:</translation>
    </message>
</context>
<context>
    <name>OutputChipDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Zasunout</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Vysouvání zásuvky...</translation>
    </message>
    <message>
        <source>请将盘片放入机器</source>
        <translation>Vložte disk do zásuvky</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Zasouvání zásuvky...</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Kontaktujte místního distributora</translation>
    </message>
    <message>
        <source>或</source>
        <translation>nebo</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Kód chyby: %1</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商。</source>
        <translation>0304 Chyba hardwaru. Pokud se chyba opakuje, přerušte test a kontaktujte místního distributora.</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商或service@vextal.com。</source>
        <translation>0304 Chyba hardwaru. Pokud se chyba opakuje, přerušte test a kontaktujte místního distributora nebo service@vextal.com.</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       BIOCHEMICKÁ ZPRÁVA</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Druh: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Pacient: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Majitel: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Č. karty: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Pohlaví: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Věk: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Vzorek: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Šarže disku: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Čas zprávy: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Vyšetřil: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Zkontroloval: </translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Biochemická zpráva</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>Zpráva KK</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Druh: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Pacient: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Majitel: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Č. karty: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Pohlaví: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Věk: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Vzorek: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Šarže disku: %1</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Šarže kontroly: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Odesláno: </translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Měřeno: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Vytištěno: %1</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Vyjměte disk</translation>
    </message>
</context>
<context>
    <name>OutputSelectDialog</name>
    <message>
        <source>正常</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Mírná infekce</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Středně těžká infekce</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Těžká infekce</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Sledování</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Zánět</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Závažná infekce</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativní</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Nízká hladina protilátek</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Střední hladina protilátek</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Vysoká hladina protilátek</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Slabě pozitivní</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Pozitivní</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Silně pozitivní</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Zvýšený</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>Anestrus</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>Proestrus</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>Estrus</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>Diestrus</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Dolní mez normy</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打  印</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Nahrát kabelem</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Nahrát do cloudu</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>Nahrát do LIS</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>Síť LAN</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Externí tiskárna nenalezena</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Znovu připojte kabel tiskárny</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Došel papír, vyměňte roli</translation>
    </message>
    <message>
        <source>打印完成</source>
        <translation>Tisk dokončen</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>Vytisknout zprávu s výsledky?</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Datový kabel není připojen!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Nahrávání dokončeno!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Nastavte síť na stránce komunikace</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Nepřipojeno k cílové síti!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Nepřipojeno k cílové síti!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Časový limit nahrávání vypršel!</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Pozn.: protože diagnóza každého případu je složitá a individuální, tato interpretace je pouze orientační a není jediným podkladem pro diagnózu.</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Druh: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Pacient: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Majitel: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Č. karty: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Pohlaví: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Věk: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Typ vzorku: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Odesláno:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Měřeno: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Vytištěno: %1</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Odeslal:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Vyšetřil:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Zkontroloval:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Pozn.: výsledek platí pouze pro tento vzorek</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Klinický význam</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Šarže disku: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. rozmezí</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretace</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>备    注：%1</source>
        <translation>Poznámky: %1</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Imunologická zpráva</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Šarže karet: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Poznámky:</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Bez souhlasu se zásadami ochrany soukromí nelze výsledky nahrát na server. Souhlasíte?</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Nahrávání</translation>
    </message>
</context>
<context>
    <name>PanelTypeHelpDialog</name>
    <message>
        <source>跳  过</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>上 一 步</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Již nezobrazovat</translation>
    </message>
    <message>
        <source>盘片是否已撕掉蓝色膜?</source>
        <translation>Byla z disku stržena modrá fólie?</translation>
    </message>
    <message>
        <source>释放稀释液</source>
        <translation>Uvolněte ředidlo</translation>
    </message>
    <message>
        <source>将盘片平放在桌面上，用拇指按压稀释液按钮，直到听到“咔”的一声，稀释液即被释放。</source>
        <translation>Položte disk naplocho na stůl a stiskněte palcem tlačítko ředidla, dokud necvakne: ředidlo se uvolní.</translation>
    </message>
    <message>
        <source>加入样本</source>
        <translation>Přidejte vzorek</translation>
    </message>
    <message>
        <source>用移液器吸取样本，垂直插入加样孔，缓慢注入至样本腔加满，不要产生气泡。</source>
        <translation>Natáhněte vzorek pipetou, zasuňte ji svisle do plnicího otvoru a pomalu naplňte komůrku vzorku bez bublin.</translation>
    </message>
</context>
<context>
    <name>PassWordSettDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>现用密码:</source>
        <translation>Současné heslo:</translation>
    </message>
    <message>
        <source>新密码:</source>
        <translation>Nové heslo:</translation>
    </message>
    <message>
        <source>确认新密码:</source>
        <translation>Potvrdit heslo:</translation>
    </message>
    <message>
        <source>旧密码验证失败</source>
        <translation>Současné heslo je chybné</translation>
    </message>
    <message>
        <source>两次输入的新密码不一致，请确认</source>
        <translation>Nová hesla se liší</translation>
    </message>
    <message>
        <source>新旧密码不能相同</source>
        <translation>Nové heslo se musí lišit od starého</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>Heslo nesmí být prázdné, zkontrolujte!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uložení selhalo</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
</context>
<context>
    <name>PatientInformationDialog</name>
    <message>
        <source>上 一 步</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>*宠物种类：</source>
        <translation>*Druh:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Pacient:</translation>
    </message>
    <message>
        <source>*宠物年龄：</source>
        <translation>*Věk:</translation>
    </message>
    <message>
        <source>病  历  号：</source>
        <translation>Č. karty:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Majitel:</translation>
    </message>
    <message>
        <source>宠物性别：</source>
        <translation>Pohlaví:</translation>
    </message>
    <message>
        <source>带 * 为必填选项</source>
        <translation>Pole s * jsou povinná</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Roky</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Měsíce</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Dny</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Samec</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Samice</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Kastrovaný</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>请输入宠物年龄</source>
        <translation>Zadejte věk</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Zrušit test? Disk pak bude nepoužitelný!</translation>
    </message>
</context>
<context>
    <name>PhoneticCfg</name>
    <message>
        <source>请确定已经安装中文字库</source>
        <translation>Zkontrolujte, zda je nainstalováno čínské písmo</translation>
    </message>
</context>
<context>
    <name>PleaseWaitWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>请关闭电源</source>
        <translation>Vypněte napájení</translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <source>我已阅读并同意《隐私政策》</source>
        <translation>Přečetl(a) jsem zásady ochrany soukromí a souhlasím</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>ProgressBarSplashScreen</name>
    <message>
        <source>环境温度较低时，系统升温时间会延长。</source>
        <translation>V chladném prostředí trvá zahřívání déle.</translation>
    </message>
    <message>
        <source>系统升温中...</source>
        <translation>Zahřívání...</translation>
    </message>
    <message>
        <source>系统自检中...</source>
        <translation>Autotest...</translation>
    </message>
</context>
<context>
    <name>ProjectThread</name>
    <message>
        <source>初始状态</source>
        <translation>Výchozí stav</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Test spuštěn</translation>
    </message>
    <message>
        <source>暂停检测</source>
        <translation>Test pozastaven</translation>
    </message>
    <message>
        <source>初始化完毕</source>
        <translation>Inicializace dokončena</translation>
    </message>
    <message>
        <source>混合中</source>
        <translation>Míchání</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Probíhá test</translation>
    </message>
    <message>
        <source>HDL-C混合中</source>
        <translation>Míchání HDL-C</translation>
    </message>
    <message>
        <source>HDL-C检测中</source>
        <translation>Měření HDL-C</translation>
    </message>
    <message>
        <source>检测完毕</source>
        <translation>Test dokončen</translation>
    </message>
    <message>
        <source>检测中止</source>
        <translation>Test přerušen</translation>
    </message>
    <message>
        <source>iQC出错</source>
        <translation>Chyba iQC</translation>
    </message>
    <message>
        <source>电机转速出错</source>
        <translation>Chyba otáček motoru</translation>
    </message>
    <message>
        <source>温度故障</source>
        <translation>Chyba teploty</translation>
    </message>
    <message>
        <source>检测出错</source>
        <translation>Chyba testu</translation>
    </message>
</context>
<context>
    <name>QCChkTypeSelectDialog</name>
    <message>
        <source>演示盘片</source>
        <translation>Demo disk</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Předanestetický profil</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Profil akutní péče</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Profil zdravotní prohlídky</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Elektrolyty</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Jaterní a ledvinový profil</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Ledvinový profil</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Jaterní profil</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Předanestetický profil Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Kontrolní profil (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Profil velkých zvířat</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Profil amoniaku</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Profil ptáků a plazů</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>Profil GLU, lipidy a HCY</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Profil pankreatitidy</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Profil krevních plynů</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Profil diabetu</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Ledvinový profil</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>Profil koní</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Elektrolyty (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Profil zdravotní prohlídky Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>Profil žlučových kyselin</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Komplexní profil (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Komplexní profil (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Zánětlivý profil psa</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Koagulační profil (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Zánětlivý profil kočky</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Zánětlivý profil</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Komplexní profil (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Komplexní profil (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Akutní péče (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Jaterní profil (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Ledvinový profil (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Předanestetický Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Profil koní (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Elektrolyty (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Komplexní profil (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Prohlídka Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Zdravotní prohlídka (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Profil diabetu (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Ptáci a plazi (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Velká zvířata (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Zánět pes (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Zánět kočka (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Koagulační profil (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Játra a ledviny (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Zánětlivý profil (6+2)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Zdravotní prohlídka (13+4)</translation>
    </message>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Předoperační disk (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Předanestetický Plus (9+2)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>没有质控项目！</source>
        <translation>Žádné testy KK!</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Nahrávání dokončeno!</translation>
    </message>
</context>
<context>
    <name>QCResultDialog</name>
    <message>
        <source>盘片批号: %1-</source>
        <translation>Šarže disku: %1-</translation>
    </message>
    <message>
        <source>检验项目           检验结果            单位
</source>
        <translation>Test               Výsledek            Jednotka
</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Čas zprávy: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>打 印</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Šarže disku: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>Vytisknout zprávu s výsledky?</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Externí tiskárna nenalezena</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Znovu připojte kabel tiskárny</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>Zpráva KK</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Šarže KK: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Šarže disku: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Čas testu: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Čas tisku: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Poznámky:</translation>
    </message>
</context>
<context>
    <name>QCSelectLotDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>没有质控批号！</source>
        <translation>Žádné šarže KK!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>猫</source>
        <translation>Kočka</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Pes</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Kůň</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Dojnice</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Skot</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Králík</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Slon</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Koza</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Opice</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Ovce</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Prase</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Potkan</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>东部箱龟</source>
        <translation>Terekay krabicová</translation>
    </message>
    <message>
        <source>中国水龙</source>
        <translation>Agama kočinčínská</translation>
    </message>
    <message>
        <source>仓鼠</source>
        <translation>Křeček</translation>
    </message>
    <message>
        <source>和尚鹦鹉</source>
        <translation>Papoušek mniší</translation>
    </message>
    <message>
        <source>射纹龟</source>
        <translation>Želva paprsčitá</translation>
    </message>
    <message>
        <source>滑龟巴西龟</source>
        <translation>Želva nádherná</translation>
    </message>
    <message>
        <source>牡丹鹦鹉</source>
        <translation>Agapornis</translation>
    </message>
    <message>
        <source>玄凤鹦鹉</source>
        <translation>Korela</translation>
    </message>
    <message>
        <source>玉米蛇</source>
        <translation>Užovka červená</translation>
    </message>
    <message>
        <source>石斑龟/蛋龟/草龟</source>
        <translation>Kožnatka čínská</translation>
    </message>
    <message>
        <source>红腿陆龟</source>
        <translation>Želva uhlířská</translation>
    </message>
    <message>
        <source>绿鬣蜥</source>
        <translation>Leguán zelený</translation>
    </message>
    <message>
        <source>苏卡达陆龟</source>
        <translation>Želva ostruhatá</translation>
    </message>
    <message>
        <source>蓝舌石龙子</source>
        <translation>Scink modrojazyký</translation>
    </message>
    <message>
        <source>虎皮鹦鹉</source>
        <translation>Andulka</translation>
    </message>
    <message>
        <source>蜜袋鼯</source>
        <translation>Vakoveverka létavá</translation>
    </message>
    <message>
        <source>豚鼠</source>
        <translation>Morče</translation>
    </message>
    <message>
        <source>豹纹陆龟</source>
        <translation>Želva pardálí</translation>
    </message>
    <message>
        <source>貂</source>
        <translation>Norek</translation>
    </message>
    <message>
        <source>金刚鹦鹉</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>鬃狮蜥蜴</source>
        <translation>Agama vousatá</translation>
    </message>
    <message>
        <source>鸽子</source>
        <translation>Holub</translation>
    </message>
    <message>
        <source>黄缘龟</source>
        <translation>Kožnatka žlutookrajová</translation>
    </message>
    <message>
        <source>黄金蟒</source>
        <translation>Krajta zlatá</translation>
    </message>
    <message>
        <source>龙猫</source>
        <translation>Činčila</translation>
    </message>
    <message>
        <source>果糖胺反映动物近1-3周的平均血糖水平，不受单次采血时血糖波动的影响；
可结合下表评估糖尿病病畜的血糖控制效果：
果糖胺（umol/L）   正接受治疗糖尿病病畜的血糖控制效果
316-421            控制良好
421-473            控制一般
＞473              控制较差，需调整治疗方案
＜316              可能存在低血糖，需减少胰岛素用量</source>
        <translation>Fruktosamin odráží průměrnou glykémii za poslední 1-3 týdny a neovlivňují jej výkyvy glukózy při jednom odběru;
Kompenzaci diabetu u zvířat hodnoťte podle tabulky:
Fruktosamin (umol/L)   Kompenzace u léčených diabetických zvířat
316-421            Dobrá kompenzace
421-473            Uspokojivá kompenzace
&gt;473               Špatná kompenzace, upravte léčbu
&lt;316               Možná hypoglykémie, snižte dávku inzulinu</translation>
    </message>
    <message>
        <source>升高常见于脱水、慢性炎症、免疫介导性疾病、肿瘤；降低常见于营养不良、肝功能不全、肾病、失血、肠道蛋白丢失</source>
        <translation>Zvýšení: dehydratace, chronický zánět, imunitně zprostředkovaná onemocnění, nádory; snížení: podvýživa, jaterní insuficience, onemocnění ledvin, ztráta krve, střevní ztráta bílkovin</translation>
    </message>
    <message>
        <source>升高常见于脱水；降低常见于肝功能不全、肾小球疾病、蛋白丢失性肠病、营养不良、失血</source>
        <translation>Zvýšení: dehydratace; snížení: jaterní insuficience, glomerulopatie, enteropatie se ztrátou bílkovin, podvýživa, ztráta krve</translation>
    </message>
    <message>
        <source>升高常见于恶性肿瘤、甲状旁腺功能亢进、维生素D中毒、肾上腺皮质功能减退；降低常见于低白蛋白血症、急性胰腺炎、产后低钙血症、肾功能衰竭</source>
        <translation>Zvýšení: zhoubné nádory, hyperparatyreóza, otrava vitaminem D, hypoadrenokorticismus; snížení: hypoalbuminémie, akutní pankreatitida, poporodní hypokalcémie, selhání ledvin</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞损伤、胆道阻塞</source>
        <translation>Zvýšení: hemolýza, poškození hepatocytů, obstrukce žlučových cest</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝细胞损伤</source>
        <translation>Zvýšení: cholestáza, obstrukce žlučových cest, poškození hepatocytů</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、尿路阻塞；降低常见于肌肉量减少、恶病质</source>
        <translation>Zvýšení: renální insuficience, dehydratace, obstrukce močových cest; snížení: úbytek svalové hmoty, kachexie</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呕吐、呼吸性酸中毒代偿；降低常见于代谢性酸中毒、腹泻、肾功能衰竭、糖尿病酮症酸中毒</source>
        <translation>Zvýšení: metabolická alkalóza, zvracení, kompenzace respirační acidózy; snížení: metabolická acidóza, průjem, selhání ledvin, diabetická ketoacidóza</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、幼龄动物生长期、维生素D中毒、甲状旁腺功能减退；降低常见于甲状旁腺功能亢进、营养不良、糖尿病治疗期</source>
        <translation>Zvýšení: renální insuficience, růst mladých zvířat, otrava vitaminem D, hypoparatyreóza; snížení: hyperparatyreóza, podvýživa, léčba diabetu</translation>
    </message>
    <message>
        <source>升高常见于甲状腺功能减退、糖尿病、肾上腺皮质功能亢进、胆汁淤积、肾病综合征；降低常见于肝功能不全、蛋白丢失性肠病、营养不良</source>
        <translation>Zvýšení: hypotyreóza, diabetes mellitus, hyperadrenokorticismus, cholestáza, nefrotický syndrom; snížení: jaterní insuficience, enteropatie se ztrátou bílkovin, podvýživa</translation>
    </message>
    <message>
        <source>升高常见于糖尿病、应激、肾上腺皮质功能亢进、药物影响；降低常见于胰岛素瘤、肝功能不全、败血症、幼龄动物饥饿</source>
        <translation>Zvýšení: diabetes mellitus, stres, hyperadrenokorticismus, vliv léků; snížení: inzulinom, jaterní insuficience, sepse, hladovění mladých zvířat</translation>
    </message>
    <message>
        <source>升高常见于原发性肝细胞和肝胆系统疾病，代谢性紊乱，继发性肝脏疾病，药物影响</source>
        <translation>Zvýšení: primární onemocnění hepatocytů a hepatobiliárního systému, metabolické poruchy, sekundární onemocnění jater, vliv léků</translation>
    </message>
    <message>
        <source>升高常见于肝细胞损伤、肌肉损伤、溶血</source>
        <translation>Zvýšení: poškození hepatocytů, poškození svalů, hemolýza</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝胆疾病、糖皮质激素影响</source>
        <translation>Zvýšení: cholestáza, obstrukce žlučových cest, hepatobiliární onemocnění, vliv glukokortikoidů</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、骨骼生长或骨病、肾上腺皮质功能亢进、药物影响</source>
        <translation>Zvýšení: cholestáza, růst nebo onemocnění kostí, hyperadrenokorticismus, vliv léků</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、高蛋白饮食、消化道出血；降低常见于肝功能不全、门静脉短路、低蛋白饮食、多尿</source>
        <translation>Zvýšení: renální insuficience, dehydratace, strava bohatá na bílkoviny, krvácení do trávicího traktu; snížení: jaterní insuficience, portosystémový zkrat, strava chudá na bílkoviny, polyurie</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、痛风、组织大量分解、禽类脱水；降低常见于严重肝病</source>
        <translation>Zvýšení: renální insuficience, dna, rozsáhlý rozpad tkání, dehydratace u ptáků; snížení: těžké onemocnění jater</translation>
    </message>
    <message>
        <source>升高常见于肾功能衰竭、尿路阻塞、肾上腺皮质功能减退、溶血；降低常见于呕吐、腹泻、利尿剂使用、厌食</source>
        <translation>Zvýšení: selhání ledvin, obstrukce močových cest, hypoadrenokorticismus, hemolýza; snížení: zvracení, průjem, podávání diuretik, nechutenství</translation>
    </message>
    <message>
        <source>升高常见于脱水、饮水不足、尿崩症；降低常见于呕吐、腹泻、肾上腺皮质功能减退、利尿剂使用</source>
        <translation>Zvýšení: dehydratace, nedostatečný příjem vody, diabetes insipidus; snížení: zvracení, průjem, hypoadrenokorticismus, podávání diuretik</translation>
    </message>
    <message>
        <source>升高常见于脱水、代谢性酸中毒；降低常见于呕吐、胃液丢失、代谢性碱中毒</source>
        <translation>Zvýšení: dehydratace, metabolická acidóza; snížení: zvracení, ztráta žaludeční šťávy, metabolická alkalóza</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水；降低常见于营养不良、腹泻、糖尿病、反刍动物低镁血症</source>
        <translation>Zvýšení: renální insuficience, dehydratace; snížení: podvýživa, průjem, diabetes mellitus, hypomagnezémie přežvýkavců</translation>
    </message>
    <message>
        <source>升高常见于心肌损伤、肝细胞损伤、肌肉损伤、溶血、肿瘤</source>
        <translation>Zvýšení: poškození myokardu, hepatocytů nebo svalů, hemolýza, nádory</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、肠道疾病、糖皮质激素影响</source>
        <translation>Zvýšení: pankreatitida, renální insuficience, onemocnění střev, vliv glukokortikoidů</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、剧烈运动、肌内注射、心肌损伤、长时间躺卧</source>
        <translation>Zvýšení: poškození svalů, intenzivní zátěž, intramuskulární injekce, poškození myokardu, dlouhé ležení</translation>
    </message>
    <message>
        <source>升高常见于慢性炎症、感染、免疫介导性疾病、肿瘤、脱水；降低常见于免疫缺陷、失血、蛋白丢失性肠病</source>
        <translation>Zvýšení: chronický zánět, infekce, imunitně zprostředkovaná onemocnění, nádory, dehydratace; snížení: imunodeficience, ztráta krve, enteropatie se ztrátou bílkovin</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞摄取或结合胆红素障碍</source>
        <translation>Zvýšení: hemolýza, porucha vychytávání nebo konjugace bilirubinu v játrech</translation>
    </message>
    <message>
        <source>升高常见于门静脉短路、肝功能衰竭、尿素循环障碍、高蛋白饮食</source>
        <translation>Zvýšení: portosystémový zkrat, selhání jater, poruchy močovinového cyklu, strava bohatá na bílkoviny</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、糖皮质激素影响</source>
        <translation>Zvýšení: pankreatitida, renální insuficience, vliv glukokortikoidů</translation>
    </message>
    <message>
        <source>升高常见于组织缺氧、休克、败血症、剧烈运动、肝功能不全</source>
        <translation>Zvýšení: tkáňová hypoxie, šok, sepse, intenzivní zátěž, jaterní insuficience</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呼吸性碱中毒；降低常见于代谢性酸中毒、呼吸性酸中毒</source>
        <translation>Zvýšení: metabolická a respirační alkalóza; snížení: metabolická a respirační acidóza</translation>
    </message>
    <message>
        <source>升高常见于肝功能不全、门静脉短路、胆汁淤积</source>
        <translation>Zvýšení: jaterní insuficience, portosystémový zkrat, cholestáza</translation>
    </message>
    <message>
        <source>升高常见于餐后采血、糖尿病、甲状腺功能减退、胰腺炎、原发性高脂血症；降低常见于营养不良、吸收不良</source>
        <translation>Zvýšení: odběr po jídle, diabetes mellitus, hypotyreóza, pankreatitida, primární hyperlipidémie; snížení: podvýživa, malabsorpce</translation>
    </message>
    <message>
        <source>（1）＜10mg/L：正常;
（2）10-30mg/L：轻度炎症，建议结合临床复查;
（3）＞30mg/L：明显的全身性炎症反应</source>
        <translation>(1) &lt;10mg/L: normální;
(2) 10-30mg/L: mírný zánět, doporučena kontrola podle klinického stavu;
(3) &gt;30mg/L: výrazná systémová zánětlivá reakce</translation>
    </message>
    <message>
        <source>（1）＜5ug/mL：正常;
（2）5-20ug/mL：轻度炎症，建议结合临床复查;
（3）＞20ug/mL：明显的全身性炎症反应</source>
        <translation>(1) &lt;5ug/mL: normální;
(2) 5-20ug/mL: mírný zánět, doporučena kontrola podle klinického stavu;
(3) &gt;20ug/mL: výrazná systémová zánětlivá reakce</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：抗体水平不足，建议接种疫苗;
（2）弱阳性 (+)：抗体水平偏低，建议加强免疫;
（3）阳性 (++)：抗体水平具有保护力</source>
        <translation>(1) Negativní (-): nedostatečná hladina protilátek, doporučeno očkování;
(2) Slabě pozitivní (+): nízká hladina protilátek, doporučeno přeočkování;
(3) Pozitivní (++): ochranná hladina protilátek</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬细小病毒抗原;
（2）阳性 (+)：检出犬细小病毒抗原，提示感染</source>
        <translation>(1) Negativní (-): antigen psího parvoviru nezjištěn;
(2) Pozitivní (+): antigen psího parvoviru zjištěn, svědčí pro infekci</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬瘟热病毒抗原;
（2）阳性 (+)：检出犬瘟热病毒抗原，提示感染</source>
        <translation>(1) Negativní (-): antigen viru psinky nezjištěn;
(2) Pozitivní (+): antigen viru psinky zjištěn, svědčí pro infekci</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬冠状病毒抗原;
（2）阳性 (+)：检出犬冠状病毒抗原，提示感染</source>
        <translation>(1) Negativní (-): antigen psího koronaviru nezjištěn;
(2) Pozitivní (+): antigen psího koronaviru zjištěn, svědčí pro infekci</translation>
    </message>
    <message>
        <source>（1）＜3.5ug/L：正常;
（2）3.5-5.3ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞5.3ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;3,5ug/L: normální;
(2) 3,5-5,3ug/L: podezření, možná pankreatitida (doporučena kontrola);
(3) &gt;5,3ug/L: pozitivní, pankreatitida pravděpodobná</translation>
    </message>
    <message>
        <source>（1）＜200ug/L：正常;
（2）200-400ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞400ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;200ug/L: normální;
(2) 200-400ug/L: podezření, možná pankreatitida (doporučena kontrola);
(3) &gt;400ug/L: pozitivní, pankreatitida pravděpodobná</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、严重肝细胞坏死；降低常见于急性肝细胞损伤早期</source>
        <translation>Zvýšení: poškození svalů, těžká nekróza hepatocytů; snížení: časná fáze akutního poškození hepatocytů</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫冠状病毒抗原;
（2）阳性 (+)：检出猫冠状病毒抗原，提示感染</source>
        <translation>(1) Negativní (-): antigen kočičího koronaviru nezjištěn;
(2) Pozitivní (+): antigen kočičího koronaviru zjištěn, svědčí pro infekci</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫疱疹病毒抗原;
（2）阳性 (+)：检出猫疱疹病毒抗原，提示感染</source>
        <translation>(1) Negativní (-): antigen kočičího herpesviru nezjištěn;
(2) Pozitivní (+): antigen kočičího herpesviru zjištěn, svědčí pro infekci</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫瘟热病毒抗原;
（2）阳性 (+)：检出猫瘟热病毒抗原，提示感染</source>
        <translation>(1) Negativní (-): antigen viru panleukopenie koček nezjištěn;
(2) Pozitivní (+): antigen viru panleukopenie koček zjištěn, svědčí pro infekci</translation>
    </message>
    <message>
        <source>低值：妨碍骨的钙化，甚至可使骨盐溶解，影响成骨作用；
高值：钙和磷以骨盐形式沉积于骨组织，容易出现软组织（血管、皮肤、肌肉）钙化</source>
        <translation>Nízký: narušuje kalcifikaci kostí, může dokonce rozpouštět kostní minerál a brzdit tvorbu kosti;
Vysoký: vápník a fosfor se ukládají jako minerál v kosti; snadno vzniká kalcifikace měkkých tkání (cév, kůže, svalů)</translation>
    </message>
    <message>
        <source>阴离子间隙用于判断代谢性酸中毒的类型；
升高常见于乳酸酸中毒、酮症酸中毒、肾功能衰竭、乙二醇中毒；
降低常见于低白蛋白血症</source>
        <translation>Aniontová mezera pomáhá určit typ metabolické acidózy;
Zvýšení: laktátová acidóza, ketoacidóza, selhání ledvin, otrava etylenglykolem;
Snížení: hypoalbuminémie</translation>
    </message>
    <message>
        <source>（1）＜1ng/mL：基础水平，未排卵;
（2）1-5ng/mL：接近排卵;
（3）5-10ng/mL：排卵期，适宜配种;
（4）＞10ng/mL：排卵后或妊娠期</source>
        <translation>(1) &lt;1ng/mL: bazální hladina, bez ovulace;
(2) 1-5ng/mL: blíží se ovulace;
(3) 5-10ng/mL: ovulace, vhodná doba k připuštění;
(4) &gt;10ng/mL: po ovulaci nebo březost</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：甲状腺功能减退可能性高;
（2）1-4ug/dL：正常;
（3）＞4ug/dL：甲状腺功能亢进或药物影响</source>
        <translation>(1) &lt;1ug/dL: hypotyreóza pravděpodobná;
(2) 1-4ug/dL: normální;
(3) &gt;4ug/dL: hypertyreóza nebo vliv léků</translation>
    </message>
    <message>
        <source>升高常见于肾前性氮质血症、消化道出血、高蛋白饮食；降低常见于肝功能不全、低蛋白饮食</source>
        <translation>Zvýšení: prerenální azotémie, krvácení do trávicího traktu, strava bohatá na bílkoviny; snížení: jaterní insuficience, strava chudá na bílkoviny</translation>
    </message>
    <message>
        <source>降低（低于27）常见于肾上腺皮质功能减退、尿路阻塞、严重胃肠道疾病</source>
        <translation>Snížení (pod 27): hypoadrenokorticismus, obstrukce močových cest, těžká onemocnění trávicího traktu</translation>
    </message>
    <message>
        <source>升高常见于球蛋白减少；降低常见于白蛋白减少或球蛋白增多，如慢性炎症、猫传染性腹膜炎</source>
        <translation>Zvýšení: snížené globuliny; snížení: snížený albumin nebo zvýšené globuliny, např. chronický zánět, FIP</translation>
    </message>
    <message>
        <source>升高常见于心脑血管疾病、肾功能不全、维生素B12或叶酸缺乏</source>
        <translation>Zvýšení: kardiovaskulární a cerebrovaskulární onemocnění, renální insuficience, nedostatek vitaminu B12 nebo folátu</translation>
    </message>
    <message>
        <source>延长：内源性凝血因子缺乏、血友病、弥散性血管内凝血、抗凝剂影响；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Prodloužení: nedostatek faktorů vnitřní cesty, hemofilie, diseminovaná intravaskulární koagulace, vliv antikoagulancií;
Zkrácení: hyperkoagulační stav, sklon k trombóze</translation>
    </message>
    <message>
        <source>延长：纤维蛋白原减少或异常、肝素等抗凝物质存在；
缩短：高纤维蛋白原状态</source>
        <translation>Prodloužení: snížený nebo abnormální fibrinogen, přítomnost heparinu nebo jiných antikoagulancií;
Zkrácení: hyperfibrinogenémie</translation>
    </message>
    <message>
        <source>延长：外源性凝血因子缺乏、肝功能不全、维生素K缺乏、灭鼠药中毒；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Prodloužení: nedostatek faktorů vnější cesty, jaterní insuficience, nedostatek vitaminu K, otrava rodenticidy;
Zkrácení: hyperkoagulační stav, sklon k trombóze</translation>
    </message>
    <message>
        <source>升高：炎症、感染、组织损伤、妊娠；
降低：弥散性血管内凝血、严重肝病、大量失血</source>
        <translation>Zvýšení: zánět, infekce, poškození tkání, březost;
Snížení: diseminovaná intravaskulární koagulace, těžké onemocnění jater, masivní krvácení</translation>
    </message>
    <message>
        <source>（1）＜900pmol/L：心脏疾病可能性低;
（2）900-1800pmol/L：疑似 建议进一步心脏检查;
（3）＞1800pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;900pmol/L: onemocnění srdce nepravděpodobné;
(2) 900-1800pmol/L: podezření, doporučeno další kardiologické vyšetření;
(3) &gt;1800pmol/L: pozitivní, onemocnění srdce pravděpodobné</translation>
    </message>
    <message>
        <source>（1）＜100pmol/L：心脏疾病可能性低;
（2）100-270pmol/L：疑似 建议进一步心脏检查;
（3）＞270pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;100pmol/L: onemocnění srdce nepravděpodobné;
(2) 100-270pmol/L: podezření, doporučeno další kardiologické vyšetření;
(3) &gt;270pmol/L: pozitivní, onemocnění srdce pravděpodobné</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：肾上腺皮质功能减退可能;
（2）1-6ug/dL：正常;
（3）＞6ug/dL：应激或肾上腺皮质功能亢进可能（建议功能试验确认）</source>
        <translation>(1) &lt;1ug/dL: možný hypoadrenokorticismus;
(2) 1-6ug/dL: normální;
(3) &gt;6ug/dL: možný stres nebo hyperadrenokorticismus (potvrďte funkčním testem)</translation>
    </message>
    <message>
        <source>（1）＜14ug/dL：阴性 (-);
（2）14-20ug/dL：疑似 疑似肾脏异常（建议进一步检查）;
（3）＞20ug/dL：阳性  患肾脏疾病可能性高;</source>
        <translation>(1) &lt;14ug/dL: negativní (-);
(2) 14-20ug/dL: podezření, možná porucha ledvin (doporučeno další vyšetření);
(3) &gt;20ug/dL: pozitivní, onemocnění ledvin pravděpodobné;</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫白血病病毒抗原;
（2）阳性 (+)：检出猫白血病病毒抗原，提示感染（建议复查确认）</source>
        <translation>(1) Negativní (-): antigen FeLV nezjištěn;
(2) Pozitivní (+): antigen FeLV zjištěn, svědčí pro infekci (k potvrzení zopakujte)</translation>
    </message>
</context>
<context>
    <name>QuenorPinyin</name>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Čínština</translation>
    </message>
</context>
<context>
    <name>RRSelectAgeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>幼  年</source>
        <translation>Mládě</translation>
    </message>
    <message>
        <source>成  年</source>
        <translation>Dospělý</translation>
    </message>
</context>
<context>
    <name>RRSelectVarietyDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>出厂参考范围数据仅供参考，请依据具体使用场景调整和建立适合的参考范围。</source>
        <translation>Tovární referenční rozmezí jsou pouze orientační. Upravte je a stanovte rozmezí vhodná pro vaši praxi.</translation>
    </message>
</context>
<context>
    <name>RRSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Ukládání</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uložení selhalo</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>生化检测查询</source>
        <translation>Výsledky biochemie</translation>
    </message>
    <message>
        <source>生化质控查询</source>
        <translation>KK biochemie</translation>
    </message>
    <message>
        <source>免疫检测查询</source>
        <translation>Výsledky imunoanalýzy</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Nahrát kabelem</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Nahrát do cloudu</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>Nahrát přes TCP</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>Síť LAN</translation>
    </message>
    <message>
        <source>报错查询</source>
        <translation>Záznamy chyb</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Datový kabel není připojen!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Nahrávání dokončeno!</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Nepřipojeno k cílové síti!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Nepřipojeno k cílové síti!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Bez souhlasu se zásadami ochrany soukromí nelze výsledky nahrát na server. Souhlasíte?</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Nastavte síť na stránce komunikace</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Časový limit nahrávání vypršel!</translation>
    </message>
</context>
<context>
    <name>ResultOutputDialog</name>
    <message>
        <source>雄性</source>
        <translation>Samec</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Samice</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Kastrovaný</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>R</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>天</source>
        <translation>D</translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>Ikterus</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Hemolýza</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Lipémie</translation>
    </message>
    <message>
        <source>      &#x3000;        演示用检测结果</source>
        <translation>          DEMO VÝSLEDKY</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       BIOCHEMICKÁ ZPRÁVA</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Druh: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Pacient: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Majitel: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Č. karty: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Pohlaví: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Věk: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Vzorek: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Šarže disku: %1</translation>
    </message>
    <message>
        <source>检验项目       检验结果  提示  参考范围   单位
</source>
        <translation>Test           Výsledek  Přízn.Rozmezí    Jedn.
</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Čas zprávy: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Vyšetřil: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Zkontroloval: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Výsledky platí pouze pro tento vzorek</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Šarže karet: %1</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Výsledek: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Interpretace: %1</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Interpretace výsledku %1</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Mírná infekce</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Středně těžká infekce</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Těžká infekce</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Sledování</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Zánět</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Závažná infekce</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativní</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Nízká hladina protilátek</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Střední hladina protilátek</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Vysoká hladina protilátek</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Slabě pozitivní</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Pozitivní</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Silně pozitivní</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Zvýšený</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>Anestrus</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>Proestrus</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>Estrus</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>Diestrus</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Dolní mez normy</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Podezření</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP normální</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Podezření na poruchu funkce srdce, doporučeno další vyšetření</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Doporučeno další kardiologické vyšetření</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Porucha funkce kůry nadledvin, hodnotit s dalšími vyšetřeními</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Porucha funkce kůry nadledvin, hodnotit s klinikou a dalšími výsledky</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Podezření na poruchu ledvin (další vyšetření)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Onemocnění ledvin pravděpodobné</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Vysoké riziko infekce (další vyšetření)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>输 出</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>演示用检测结果</source>
        <translation>Demo výsledek testu</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Příznak</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Čas: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretace</translation>
    </message>
    <message>
        <source>故障码: %1</source>
        <translation>Kód chyby: %1</translation>
    </message>
</context>
<context>
    <name>ResultTableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>Č. karty</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Žádné záznamy!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>chyba</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>v pořádku</translation>
    </message>
</context>
<context>
    <name>SampleTypeSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Plná krev</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Sérum</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plazma</translation>
    </message>
</context>
<context>
    <name>SelectCommonTypeDialog</name>
    <message>
        <source>返回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>确认删除常用种类</source>
        <translation>Smazat častý druh</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>没有常用种类！</source>
        <translation>Žádné časté druhy!</translation>
    </message>
</context>
<context>
    <name>SelectControlTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>血清基质质控</source>
        <translation>Sérová matrice</translation>
    </message>
    <message>
        <source>非血清基质质控</source>
        <translation>Nesérová matrice</translation>
    </message>
</context>
<context>
    <name>SelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>SelectLotDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Žádné záznamy!</translation>
    </message>
</context>
<context>
    <name>SelectPatienttypeDialog</name>
    <message>
        <source>同一宠物</source>
        <translation>Stejné zvíře</translation>
    </message>
    <message>
        <source>其他宠物</source>
        <translation>Jiné zvíře</translation>
    </message>
</context>
<context>
    <name>SelectSexDialog</name>
    <message>
        <source>雄  性</source>
        <translation>Samec</translation>
    </message>
    <message>
        <source>雌  性</source>
        <translation>Samice</translation>
    </message>
    <message>
        <source>中  性</source>
        <translation>Kastrovaný</translation>
    </message>
    <message>
        <source>未  知</source>
        <translation>Neznámé</translation>
    </message>
</context>
<context>
    <name>SelectSpeciesDialog</name>
    <message>
        <source>取 消 检 测</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>SelectSwatchTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Plazma</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Sérum</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Plná krev</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Plná krev</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Sérum</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plazma</translation>
    </message>
</context>
<context>
    <name>SelectTestModeDialog</name>
    <message>
        <source>标准检测</source>
        <translation>Standardní test</translation>
    </message>
    <message>
        <source>快速检测</source>
        <translation>Rychlý test</translation>
    </message>
</context>
<context>
    <name>SelectTestsDialog</name>
    <message>
        <source>下 一 步</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předch. str.</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další str.</translation>
    </message>
    <message>
        <source>请任意选择两个项目:</source>
        <translation>Vyberte libovolné dva testy:</translation>
    </message>
    <message>
        <source>请任意选择三个项目:</source>
        <translation>Vyberte libovolné tři testy:</translation>
    </message>
    <message>
        <source>确定检测%1 %2</source>
        <translation>Měřit %1 a %2?</translation>
    </message>
    <message>
        <source>确定检测%1 %2 %3</source>
        <translation>Měřit %1, %2 a %3?</translation>
    </message>
    <message>
        <source>请选择两个项目!</source>
        <translation>Vyberte dva testy!</translation>
    </message>
    <message>
        <source>请选择三个项目!</source>
        <translation>Vyberte tři testy!</translation>
    </message>
</context>
<context>
    <name>ServiceContact</name>
    <message>
        <source>请联系当地经销商</source>
        <translation>Kontaktujte místního distributora</translation>
    </message>
    <message>
        <source>或%1</source>
        <translation>nebo %1</translation>
    </message>
</context>
<context>
    <name>SetCompensateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>*医院名称：</source>
        <translation>*Klinika:</translation>
    </message>
    <message>
        <source>*手机号：</source>
        <translation>*Mobil:</translation>
    </message>
    <message>
        <source>*经销商公司名：</source>
        <translation>*Distributor:</translation>
    </message>
    <message>
        <source>提 交</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>请准确填写经销商公司名称，无经销商请填写“无”</source>
        <translation>Zadejte přesný název distributora, bez distributora zadejte „Žádný“</translation>
    </message>
    <message>
        <source>请确认信息无误，以便货物正确送达</source>
        <translation>Zkontrolujte údaje, aby zboží dorazilo správně</translation>
    </message>
    <message>
        <source>请输入信息！</source>
        <translation>Zadejte údaje!</translation>
    </message>
</context>
<context>
    <name>SetDebugDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>上 一 页</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>下 一 页</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>范围:-9.00至9.00</source>
        <translation>范围:-9.00至9.00</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>温度校正</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>电机速度</translation>
    </message>
    <message>
        <source>电机停止</source>
        <translation>电机停止</translation>
    </message>
    <message>
        <source>进  舱</source>
        <translation>进  舱</translation>
    </message>
    <message>
        <source>出  舱</source>
        <translation>出  舱</translation>
    </message>
    <message>
        <source>IR设置</source>
        <translation>IR设置</translation>
    </message>
    <message>
        <source>读取定位</source>
        <translation>读取定位</translation>
    </message>
    <message>
        <source>保存配置</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>凝血参数设置</source>
        <translation>凝血参数设置</translation>
    </message>
    <message>
        <source>零点</source>
        <translation>零点</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>自动调试</source>
        <translation>自动调试</translation>
    </message>
    <message>
        <source>正向启动</source>
        <translation>正向启动</translation>
    </message>
    <message>
        <source>反向启动</source>
        <translation>反向启动</translation>
    </message>
    <message>
        <source>检测值</source>
        <translation>检测值</translation>
    </message>
    <message>
        <source>出厂值</source>
        <translation>出厂值</translation>
    </message>
    <message>
        <source>LED测试</source>
        <translation>LED测试</translation>
    </message>
    <message>
        <source>氙灯测试</source>
        <translation>氙灯测试</translation>
    </message>
    <message>
        <source>强制曝光</source>
        <translation>强制曝光</translation>
    </message>
    <message>
        <source>手动调试</source>
        <translation>手动调试</translation>
    </message>
    <message>
        <source>请关闭舱门!</source>
        <translation>请关闭舱门!</translation>
    </message>
    <message>
        <source>请放入盘片!</source>
        <translation>请放入盘片!</translation>
    </message>
    <message>
        <source>请停止电机转动!</source>
        <translation>请停止电机转动!</translation>
    </message>
    <message>
        <source>是否进行温度校正?</source>
        <translation>是否进行温度校正?</translation>
    </message>
    <message>
        <source>校正成功</source>
        <translation>校正成功</translation>
    </message>
    <message>
        <source>校正失败</source>
        <translation>校正失败</translation>
    </message>
    <message>
        <source>设置成功!</source>
        <translation>设置成功!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>保存成功!</translation>
    </message>
    <message>
        <source>故障码：0202!</source>
        <translation>故障码：0202!</translation>
    </message>
    <message>
        <source>故障码：0203!</source>
        <translation>故障码：0203!</translation>
    </message>
    <message>
        <source>故障码：0214!</source>
        <translation>故障码：0214!</translation>
    </message>
    <message>
        <source>请启动电机!</source>
        <translation>请启动电机!</translation>
    </message>
    <message>
        <source>电机异常!</source>
        <translation>电机异常!</translation>
    </message>
    <message>
        <source>请联系当地经销商。</source>
        <translation>请联系当地经销商。</translation>
    </message>
    <message>
        <source>请联系当地经销商或</source>
        <translation>请联系当地经销商或</translation>
    </message>
    <message>
        <source>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</source>
        <translation>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</translation>
    </message>
    <message>
        <source>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</source>
        <translation>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>请等待</translation>
    </message>
    <message>
        <source>未放入盘片!</source>
        <translation>未放入盘片!</translation>
    </message>
    <message>
        <source>调试成功!</source>
        <translation>调试成功!</translation>
    </message>
    <message>
        <source>请取出盘片!</source>
        <translation>请取出盘片!</translation>
    </message>
</context>
<context>
    <name>SetLanguageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>SettingUserInfoDialog</name>
    <message>
        <source>开启权限管理</source>
        <translation>Zapnout oprávnění</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>编辑账户</source>
        <translation>Upravit účty</translation>
    </message>
    <message>
        <source>开启“账户管理”将开启设备登录权限功能，确认开启？</source>
        <translation>Správa účtů vyžaduje přihlášení na tomto přístroji. Zapnout?</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Uložení selhalo. Zkontrolujte a zkuste znovu!</translation>
    </message>
    <message>
        <source>开启成功，重启后生效</source>
        <translation>Zapnuto; platí po restartu</translation>
    </message>
    <message>
        <source>关闭成功，重启后生效</source>
        <translation>Vypnuto; platí po restartu</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Heslo správce</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Chybné heslo</translation>
    </message>
</context>
<context>
    <name>ShowLongPictureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>ShowUserInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Oprávnění</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>普通用户</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>请选择有效数据后重试！</source>
        <translation>Vyberte platný záznam a zkuste znovu!</translation>
    </message>
    <message>
        <source>确认删除当前行</source>
        <translation>Smazat vybraný řádek?</translation>
    </message>
</context>
<context>
    <name>ShutDownDialog</name>
    <message>
        <source>请关闭电源</source>
        <translation>Vypněte napájení</translation>
    </message>
</context>
<context>
    <name>SingleUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>SoundSetDialog</name>
    <message>
        <source>静音</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Pípnutí</translation>
    </message>
</context>
<context>
    <name>SpecialUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>SpeciesAddDialog</name>
    <message>
        <source>猫</source>
        <translation>Kočka</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Pes</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Kůň</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Dojnice</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Skot</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Králík</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Slon</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Koza</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Opice</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Ovce</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Prase</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Potkan</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>请输入新增种类名称</source>
        <translation>Zadejte název nového druhu</translation>
    </message>
    <message>
        <source>已有&apos;%1&apos;种类</source>
        <translation>Druh &apos;%1&apos; již existuje</translation>
    </message>
    <message>
        <source>请输入新增种类:</source>
        <translation>Nový druh:</translation>
    </message>
</context>
<context>
    <name>SpeciesDelDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>只有一种种类，不能删除</source>
        <translation>Existuje jen jeden druh; nelze jej smazat</translation>
    </message>
    <message>
        <source>确定删除&apos;%1&apos;种类</source>
        <translation>Smazat druh &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>SpeciesSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>增加种类</source>
        <translation>Přidat druh</translation>
    </message>
    <message>
        <source>删除种类</source>
        <translation>Smazat druh</translation>
    </message>
    <message>
        <source>恢复出厂值</source>
        <translation>Tovární hodnoty</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Referenční rozmezí</translation>
    </message>
    <message>
        <source>常用种类</source>
        <translation>Časté druhy</translation>
    </message>
    <message>
        <source>恢复出厂设置将重置所有种类</source>
        <translation>Obnovení továrního nastavení obnoví všechny druhy</translation>
    </message>
    <message>
        <source>恢复中</source>
        <translation>Obnovování</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Obnoveno</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Obnovení selhalo</translation>
    </message>
</context>
<context>
    <name>SqliteInterface</name>
    <message>
        <source>演示盘片</source>
        <translation>Demo disk</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Předanestetický profil</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Profil akutní péče</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Profil zdravotní prohlídky</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Elektrolyty</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Jaterní a ledvinový profil</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Jaterní profil</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Ledvinový profil</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Předanestetický profil Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Kontrolní profil (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Profil velkých zvířat</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Profil amoniaku</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Profil ptáků a plazů</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>Profil GLU, lipidy a HCY</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Profil pankreatitidy</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Profil krevních plynů</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Profil diabetu</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Ledvinový profil</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>Profil koní</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Elektrolyty (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Profil zdravotní prohlídky Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>Profil žlučových kyselin</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Komplexní profil (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Komplexní profil (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Zánětlivý profil psa</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Koagulační profil (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Zánětlivý profil kočky</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Zánětlivý profil</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Komplexní profil (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Komplexní profil (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Akutní péče (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Jaterní profil (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Ledvinový profil (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Předanestetický Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Profil koní (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Elektrolyty (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Komplexní profil (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Prohlídka Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Zdravotní prohlídka (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Profil diabetu (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Ptáci a plazi (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Velká zvířata (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Zánět pes (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Zánět kočka (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Koagulační profil (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Játra a ledviny (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Zánětlivý profil (6+2)</translation>
    </message>
    <message>
        <source>大综合检查盘片(25+7)</source>
        <translation>Velký komplexní profil (25+7)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Zdravotní prohlídka (13+4)</translation>
    </message>
    <message>
        <source>手术前检测盘片(7+3)</source>
        <translation>Předanestetický (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Předanestetický Plus (9+2)</translation>
    </message>
</context>
<context>
    <name>StartupFault</name>
    <message>
        <source>故障码：%1</source>
        <translation>Kód chyby: %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Kontaktujte místního distributora</translation>
    </message>
    <message>
        <source>或</source>
        <translation>nebo</translation>
    </message>
    <message>
        <source>温馨提示：</source>
        <translation>Upozornění:</translation>
    </message>
    <message>
        <source>检测到当前环境温度低于15℃，建议在15℃以上使用仪器，以保证控制系统的正常工作。请点击是以继续操作。</source>
        <translation>Teplota okolí je nižší než 15℃. Používejte přístroj nad 15℃, aby řídicí systém fungoval správně. Pokračujte stisknutím Ano.</translation>
    </message>
</context>
<context>
    <name>SystemSettingDialog</name>
    <message>
        <source>生化设备信息</source>
        <translation>Info biochemie</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>通  讯</source>
        <translation>Komunikace</translation>
    </message>
    <message>
        <source>声音设置</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>波特率设置</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source> 报告单 </source>
        <translation> Zpráva </translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Typ vzorku</translation>
    </message>
    <message>
        <source>恢复参数</source>
        <translation>Obnovit parametry</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Databáze</translation>
    </message>
    <message>
        <source>操作设置</source>
        <translation>Obsluha</translation>
    </message>
    <message>
        <source>调  试</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Tovární reset</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Oprávnění</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>Nastavení LIS</translation>
    </message>
    <message>
        <source>定标修改</source>
        <translation>Upravit kalibraci</translation>
    </message>
    <message>
        <source>更新定标</source>
        <translation>Načíst kalibraci</translation>
    </message>
    <message>
        <source>触摸屏校准</source>
        <translation>Kalibrace dotyku</translation>
    </message>
    <message>
        <source>免疫设备信息</source>
        <translation>Info imunologie</translation>
    </message>
    <message>
        <source>试剂价格</source>
        <translation>Ceny reagencií</translation>
    </message>
    <message>
        <source>局域网设置</source>
        <translation>Nastavení LAN</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>将恢复至出厂设置，是否恢复</source>
        <translation>Obnoví se tovární nastavení. Pokračovat?</translation>
    </message>
    <message>
        <source>参数将恢复至出厂，是否恢复</source>
        <translation>Parametry se vrátí na tovární hodnoty. Pokračovat?</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Vložte USB disk</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>Kalibrační soubor nenalezen</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Čekejte</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Soubor nelze otevřít</translation>
    </message>
    <message>
        <source>文件解析失败</source>
        <translation>Soubor nelze přečíst</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Aktualizace selhala</translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Aktualizace úspěšná</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Spustit kalibraci dotykové obrazovky?</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>电机转速异常</source>
        <translation>Abnormální otáčky rotoru</translation>
    </message>
    <message>
        <source>请关机重启仪器后，使用新盘片重新检测。</source>
        <translation>Vypněte a znovu zapněte analyzátor, poté test zopakujte s novým diskem.</translation>
    </message>
    <message>
        <source>光学窗口脏污</source>
        <translation>Znečištěné optické okénko</translation>
    </message>
    <message>
        <source>软件运行异常</source>
        <translation>Chyba softwaru během testu</translation>
    </message>
    <message>
        <source>血样量不足，或微小凝块堵塞通道</source>
        <translation>Málo krve nebo drobné sraženiny ucpávají kanál</translation>
    </message>
    <message>
        <source>请确认加样量充足、样本无凝块后，使用新盘片重新检测。</source>
        <translation>Ověřte, že je vzorku dost a bez sraženin, poté test zopakujte s novým diskem.</translation>
    </message>
    <message>
        <source>样本与稀释液加反，或两者加样量不足</source>
        <translation>Vzorek a ředidlo zaměněny nebo jich je málo</translation>
    </message>
    <message>
        <source>请按说明书加入样本和稀释液后，使用新盘片重新检测。</source>
        <translation>Přidejte vzorek a ředidlo podle návodu, poté test zopakujte s novým diskem.</translation>
    </message>
    <message>
        <source>稀释液量不足</source>
        <translation>Málo ředidla</translation>
    </message>
    <message>
        <source>请加入足量稀释液后，使用新盘片重新检测。</source>
        <translation>Přidejte dostatek ředidla, poté test zopakujte s novým diskem.</translation>
    </message>
    <message>
        <source>盘片异常</source>
        <translation>Abnormální disk</translation>
    </message>
    <message>
        <source>样本严重溶血</source>
        <translation>Vzorek silně hemolytický</translation>
    </message>
    <message>
        <source>请重新采集样本后，使用新盘片重新检测。</source>
        <translation>Odeberte nový vzorek, poté test zopakujte s novým diskem.</translation>
    </message>
    <message>
        <source>光源故障</source>
        <translation>Porucha zdroje světla</translation>
    </message>
    <message>
        <source>样本严重脂血</source>
        <translation>Vzorek silně lipemický</translation>
    </message>
    <message>
        <source>样本凝集或红细胞压积过高，堵塞通道</source>
        <translation>Srážlivý vzorek nebo vysoký hematokrit ucpávají kanál</translation>
    </message>
    <message>
        <source>请重新采集抗凝样本，或离心后取血浆，使用新盘片重新检测。</source>
        <translation>Odeberte nový vzorek s antikoagulantem, nebo jej odstřeďte a použijte plazmu, poté test zopakujte s novým diskem.</translation>
    </message>
    <message>
        <source>盘片异常，疑似运输或储存温度超出2-8℃</source>
        <translation>Abnormální disk: mimo 2-8 °C při přepravě nebo skladování?</translation>
    </message>
    <message>
        <source>请使用2-8℃储存的新盘片重新检测。</source>
        <translation>Zopakujte test s novým diskem skladovaným při 2-8 °C.</translation>
    </message>
    <message>
        <source>稀释液过多</source>
        <translation>Příliš mnoho ředidla</translation>
    </message>
    <message>
        <source>请按说明书加入定量稀释液后，使用新盘片重新检测。</source>
        <translation>Přidejte odměřené množství ředidla podle návodu, poté test zopakujte s novým diskem.</translation>
    </message>
    <message>
        <source>样本异常，干扰氨测试</source>
        <translation>Abnormalita vzorku ruší test amoniaku</translation>
    </message>
    <message>
        <source>全盘数值异常，疑似样本稀释超过1:1</source>
        <translation>Abnormální hodnoty na celém disku: vzorek ředěn více než 1:1?</translation>
    </message>
    <message>
        <source>请使用未经稀释的样本，以新盘片重新检测。</source>
        <translation>Použijte neředěný vzorek a zopakujte test s novým diskem.</translation>
    </message>
    <message>
        <source>软件异常</source>
        <translation>Chyba softwaru</translation>
    </message>
    <message>
        <source>检测数据异常</source>
        <translation>Abnormální data testu</translation>
    </message>
    <message>
        <source>温度异常</source>
        <translation>Abnormální teplota</translation>
    </message>
    <message>
        <source>请在15℃以上的环境中使用仪器，待温度稳定后使用新盘片重新检测。</source>
        <translation>Používejte analyzátor nad 15 °C; jakmile se teplota ustálí, zopakujte test s novým diskem.</translation>
    </message>
    <message>
        <source>未检测到盘片</source>
        <translation>Disk nenalezen</translation>
    </message>
    <message>
        <source>请放入盘片后重新检测。</source>
        <translation>Vložte disk a zopakujte test.</translation>
    </message>
    <message>
        <source>检测异常中止</source>
        <translation>Test abnormálně ukončen</translation>
    </message>
    <message>
        <source>检测已取消</source>
        <translation>Test zrušen</translation>
    </message>
    <message>
        <source>本次检测已取消，已使用的盘片不能再次检测。</source>
        <translation>Tento test byl zrušen. Použitý disk nelze znovu měřit.</translation>
    </message>
    <message>
        <source>每月保养提醒</source>
        <translation>Měsíční údržba</translation>
    </message>
    <message>
        <source>请用清洁海绵擦拭光学窗口和仓门，以保证检测结果准确。</source>
        <translation>Otřete optické okénko a zásuvku čisticí houbičkou, aby výsledky zůstaly přesné.</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Kód chyby: %1</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测。</source>
        <translation>Zopakujte test s novým diskem.</translation>
    </message>
    <message>
        <source>故障重复出现，请联系售后服务。</source>
        <translation>Chyba se opakovala. Kontaktujte servis.</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Test selhal</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测，如故障仍然出现，请联系售后服务。</source>
        <translation>Zopakujte test s novým diskem. Pokud chyba přetrvá, kontaktujte servis.</translation>
    </message>
    <message>
        <source>请联系售后服务。</source>
        <translation>Kontaktujte servis.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>TouchScreenTestDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>触摸屏校准</source>
        <translation>Kalibrace dotyku</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>触摸存在偏移，请重新校准！</source>
        <translation>Dotyk je posunutý. Kalibrujte znovu!</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Spustit kalibraci obrazovky?</translation>
    </message>
</context>
<context>
    <name>TsCalibrateDialog</name>
    <message>
        <source>请等待......</source>
        <translation>Čekejte......</translation>
    </message>
    <message>
        <source>放开后继续</source>
        <translation>Uvolněním pokračujte</translation>
    </message>
    <message>
        <source>校准失败，请重新点取红色方块</source>
        <translation>Kalibrace selhala. Klepněte znovu na červený čtverec</translation>
    </message>
    <message>
        <source>点取红色方块</source>
        <translation>Klepněte na červený čtverec</translation>
    </message>
</context>
<context>
    <name>TwoChoiceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>TwoOptionDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>UnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>所有项目</source>
        <translation>Všechny testy</translation>
    </message>
    <message>
        <source>特殊项目</source>
        <translation>Zvláštní testy</translation>
    </message>
</context>
<context>
    <name>UploadSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>数据线</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>网  络</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>LIS</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>Síť LAN</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Nahrávání dokončeno!</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Datový kabel není připojen!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Nastavte síť na stránce komunikace</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Nepřipojeno k cílové síti!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Časový limit nahrávání vypršel!</translation>
    </message>
</context>
<context>
    <name>UserRegistrationDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>请输入1~10位字符</source>
        <translation>Zadejte 1 až 10 znaků</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>Zadejte 1 až 10 číslic</translation>
    </message>
    <message>
        <source>管理员账户</source>
        <translation>Účet správce</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Potvrdit heslo</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>Účet nesmí být prázdný. Zkontrolujte a zkuste znovu!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>Heslo nesmí být prázdné. Zkontrolujte a zkuste znovu!</translation>
    </message>
    <message>
        <source>两次输入的密码不一致，请确认后重试！</source>
        <translation>Hesla se liší. Zkontrolujte a zkuste znovu!</translation>
    </message>
    <message>
        <source>该账户已存在，请确认后重试！</source>
        <translation>Tento účet již existuje. Zkontrolujte a zkuste znovu!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Uložení selhalo. Zkontrolujte a zkuste znovu!</translation>
    </message>
</context>
<context>
    <name>UserVerificationDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Změnit heslo</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>1 až 10 číslic</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>Účet nesmí být prázdný, zkontrolujte!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>Heslo nesmí být prázdné, zkontrolujte!</translation>
    </message>
    <message>
        <source>账户和密码不匹配，请确认后重试！</source>
        <translation>Účet a heslo nesouhlasí, zkontrolujte!</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Heslo správce</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Chybné heslo</translation>
    </message>
</context>
<context>
    <name>VXLWiFiButton</name>
    <message>
        <source>已连接</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Čekejte</translation>
    </message>
    <message>
        <source>安全</source>
        <translation>Zabezpečená</translation>
    </message>
    <message>
        <source>开放</source>
        <translation>Otevřená</translation>
    </message>
</context>
<context>
    <name>VX_HttpServerModule</name>
    <message>
        <source>血清</source>
        <translation>Sérum</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plazma</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Plná krev</translation>
    </message>
</context>
<context>
    <name>WiFiConfigureDialog</name>
    <message>
        <source>没有连接网络</source>
        <translation>Síť není připojena</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>搜 索</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Čekejte</translation>
    </message>
    <message>
        <source>密码错误!请重新连接!</source>
        <translation>Chybné heslo! Připojte se znovu!</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Připojeno k serveru</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Připojení k síti ztraceno</translation>
    </message>
    <message>
        <source>未搜索到无线网络</source>
        <translation>Nebyla nalezena žádná síť Wi-Fi</translation>
    </message>
</context>
<context>
    <name>WiFiPasswordDialog</name>
    <message>
        <source>删除网络</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Zadejte heslo</translation>
    </message>
</context>
<context>
    <name>myMessageBox</name>
    <message>
        <source>是</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>myMessageBoxtwo</name>
    <message>
        <source>是</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>netlisDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>TCP SOCKET</source>
        <translation>TCP SOCKET</translation>
    </message>
    <message>
        <source>HTTP POST</source>
        <translation>HTTP POST</translation>
    </message>
    <message>
        <source>设备IP:</source>
        <translation>IP přístroje:</translation>
    </message>
    <message>
        <source>目标IP:</source>
        <translation>Cílová IP:</translation>
    </message>
    <message>
        <source>目标端口号:</source>
        <translation>Cílový port:</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>Automatická IP</translation>
    </message>
    <message>
        <source>请稍候</source>
        <translation>Čekejte</translation>
    </message>
    <message>
        <source>设备未检测到可用IP</source>
        <translation>Přístroj nenašel použitelnou IP</translation>
    </message>
    <message>
        <source>请输入端口号!</source>
        <translation>Zadejte číslo portu!</translation>
    </message>
    <message>
        <source>请输入目标IP地址!</source>
        <translation>Zadejte cílovou IP adresu!</translation>
    </message>
    <message>
        <source>设备IP格式不正确!</source>
        <translation>Chybný formát IP přístroje!</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Čekejte</translation>
    </message>
    <message>
        <source>成功连接至目标地址！</source>
        <translation>Připojeno k cílové adrese!</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>未连接至目标地址！ </source>
        <translation>Nepřipojeno k cílové adrese! </translation>
    </message>
    <message>
        <source>有线网络已关闭：无线网络已连接</source>
        <translation>Kabelový port vypnut: síť přes Wi-Fi</translation>
    </message>
</context>
<context>
    <name>netsetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>连 接</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>本地IP:</source>
        <translation>本地IP:</translation>
    </message>
    <message>
        <source>月:</source>
        <translation>月:</translation>
    </message>
    <message>
        <source>本地MAC:</source>
        <translation>本地MAC:</translation>
    </message>
    <message>
        <source>年:</source>
        <translation>年:</translation>
    </message>
    <message>
        <source>服务器IP:</source>
        <translation>服务器IP:</translation>
    </message>
    <message>
        <source>删除数据</source>
        <translation>删除数据</translation>
    </message>
    <message>
        <source>设  置</source>
        <translation>设  置</translation>
    </message>
    <message>
        <source>切  换</source>
        <translation>切  换</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>设置成功</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>设置失败</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>请插入U盘</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>复制失败</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>复制成功</translation>
    </message>
    <message>
        <source>删除成功!</source>
        <translation>删除成功!</translation>
    </message>
    <message>
        <source>切换成功!</source>
        <translation>切换成功!</translation>
    </message>
</context>
<context>
    <name>pcconnect</name>
    <message>
        <source>上传完成!</source>
        <translation>Nahrávání dokončeno!</translation>
    </message>
</context>
<context>
    <name>queryDialog</name>
    <message>
        <source>病  历  号：</source>
        <translation>Č. karty:</translation>
    </message>
</context>
<context>
    <name>testLanguageCustomDialog</name>
    <message>
        <source>英文</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Čínština</translation>
    </message>
</context>
<context>
    <name>updateInterface</name>
    <message>
        <source>更新说明</source>
        <translation>Poznámky k verzi</translation>
    </message>
</context>
</TS>
