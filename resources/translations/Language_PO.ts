<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>A4Page</name>
    <message>
        <source>打印中</source>
        <translation>Drukowanie</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>英式单位</source>
        <translation>Jedn. konwencjonalne</translation>
    </message>
    <message>
        <source>国际单位</source>
        <translation>Jednostki SI</translation>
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
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>BunSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>系数:</source>
        <translation>Współczynnik:</translation>
    </message>
    <message>
        <source>系数无效，请重新输入</source>
        <translation>Nieprawidłowy współczynnik, wpisz ponownie</translation>
    </message>
    <message>
        <source>如果修改定标系数</source>
        <translation>Po zmianie współczynników kalibracji</translation>
    </message>
    <message>
        <source>需要重新做质控检测</source>
        <translation>należy powtórzyć badania KJ</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Zapisywanie</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Błąd zapisu</translation>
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
        <translation>Anulowanie badania, proszę czekać</translation>
    </message>
</context>
<context>
    <name>CheckCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Drukuj stronę testową</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Nazwa lecznicy</translation>
    </message>
    <message>
        <source>种类设置</source>
        <translation>Gatunki</translation>
    </message>
    <message>
        <source>单  位</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>项目语言</source>
        <translation>Język badań</translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Nie znaleziono drukarki zewnętrznej</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Podłącz ponownie kabel drukarki</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Brak papieru, wymień rolkę</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Trwa badanie</translation>
    </message>
    <message>
        <source>是否提交补盘申请？</source>
        <translation>Zamówić dysk zastępczy?</translation>
    </message>
    <message>
        <source>提交中</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>提交成功！</source>
        <translation>Wysłano!</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Anulować badanie? Dysk będzie bezużyteczny!</translation>
    </message>
    <message>
        <source>请联系当地经销商申请补盘。</source>
        <translation>Zamów dysk zastępczy u lokalnego dystrybutora.</translation>
    </message>
    <message>
        <source>请联系</source>
        <translation>Skontaktuj się z </translation>
    </message>
    <message>
        <source>或当地经销商申请补盘。</source>
        <translation> lub z lokalnym dystrybutorem w sprawie dysku zastępczego.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>Urządzenie jest offline i nie może wysłać zgłoszenia. Zamów dysk zastępczy u lokalnego dystrybutora i połącz się w [Ustawienia]-[Komunikacja], aby następnym razem wysłać zgłoszenie.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系%1或当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>Urządzenie jest offline i nie może wysłać zgłoszenia. Zamów dysk zastępczy u %1 lub lokalnego dystrybutora i połącz się w [Ustawienia]-[Komunikacja], aby następnym razem wysłać zgłoszenie.</translation>
    </message>
    <message>
        <source>未提交成功，请联系当地经销商申请补盘。</source>
        <translation>Wysyłanie nie powiodło się. Zamów dysk zastępczy u lokalnego dystrybutora.</translation>
    </message>
    <message>
        <source>未提交成功，请联系</source>
        <translation>Wysyłanie nie powiodło się. Skontaktuj się z </translation>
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
        <translation>Dalej</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Wsuń</translation>
    </message>
    <message>
        <source>宠物种类:</source>
        <translation>Gatunek:</translation>
    </message>
    <message>
        <source>宠物昵称:</source>
        <translation>Pacjent:</translation>
    </message>
    <message>
        <source>病历号:</source>
        <translation>Nr:</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Próbka:</translation>
    </message>
    <message>
        <source>宠物性别:</source>
        <translation>Płeć:</translation>
    </message>
    <message>
        <source>宠物年龄:</source>
        <translation>Wiek:</translation>
    </message>
    <message>
        <source>检测时间:</source>
        <translation>Badano:</translation>
    </message>
    <message>
        <source>样本状态:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Badanie</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>↑↓</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Zakres ref.</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Kod błędu: %1</translation>
    </message>
    <message>
        <source>备注：样本混匀不充分，结果仅供参考</source>
        <translation>Uwaga: próbka niedostatecznie wymieszana; wyniki orientacyjne</translation>
    </message>
    <message>
        <source>备注：检测过程中温度异常，结果仅供参考</source>
        <translation>Uwaga: nieprawidłowa temperatura podczas badania; wyniki orientacyjne</translation>
    </message>
    <message>
        <source>样本是否使用EDTA抗凝管采集？</source>
        <translation>Czy próbkę pobrano do probówki z EDTA?</translation>
    </message>
    <message>
        <source>备注：EDTA抗凝样本，结果仅供参考</source>
        <translation>Uwaga: próbka z EDTA; wyniki orientacyjne</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Wyjmij dysk</translation>
    </message>
</context>
<context>
    <name>ChkTypeSelectDialog</name>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Przedznieczuleniowy (7+3)</translation>
    </message>
    <message>
        <source>电解质内部检测盘片</source>
        <translation>Wewnętrzny dysk elektrolitów</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Nie znaleziono rekordów!</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>导  出</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>删  除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Włóż pamięć USB</translation>
    </message>
    <message>
        <source>文件已经存在，是否替换现有文件</source>
        <translation>Plik już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Zapisywanie</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>确定删除?</source>
        <translation>Usunąć?</translation>
    </message>
    <message>
        <source>删除后无法恢复</source>
        <translation>Tej operacji nie można cofnąć</translation>
    </message>
    <message>
        <source>设备将会重启</source>
        <translation>Urządzenie zostanie uruchomione ponownie</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Błąd usuwania</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Usunięto</translation>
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
        <translation>Początek:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>DateTimeSelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Początek:</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>自动同步</source>
        <translation>Auto synchr.</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Godzina:</translation>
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
        <translation>Data i godzina systemu są nieprawidłowe. Ustaw bieżącą datę i godzinę.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Zapisano!</translation>
    </message>
</context>
<context>
    <name>DebugAgingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>软件版本:</source>
        <translation>Oprogramowanie:</translation>
    </message>
    <message>
        <source>硬件版本1:</source>
        <translation>Sprzęt 1:</translation>
    </message>
    <message>
        <source>硬件版本2:</source>
        <translation>Sprzęt 2:</translation>
    </message>
    <message>
        <source>服务器上次同步时间:%1</source>
        <translation>Ostatnia synchr. z serwerem: %1</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>Nr urządzenia:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Skonfiguruj sieć na stronie komunikacji</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>Plik aktualizacji nie jest jeszcze pobrany. Zaktualizuj później.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>To już najnowsza wersja!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Sieć rozłączona. Połącz ponownie.</translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>Znaleziono nową wersję, zaktualizuj</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Aktualizacja zakończona!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Błąd aktualizacji!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Bez akceptacji polityki prywatności nie można wysłać wyników na serwer. Zaakceptować?</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Kompresowanie</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Błąd wysyłania!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Wysłano pomyślnie!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Przekroczono czas wysyłania!</translation>
    </message>
</context>
<context>
    <name>DialogRebootTip</name>
    <message>
        <source>取 消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>您已开机超过24小时,设备将在倒计时结束后自动重启。如不想重启，请及时点击取消</source>
        <translation>Analizator jest włączony od ponad 24 godzin i uruchomi się ponownie po zakończeniu odliczania. Aby temu zapobiec, naciśnij Anuluj.</translation>
    </message>
    <message>
        <source>倒计时:%1</source>
        <translation>Odliczanie: %1</translation>
    </message>
</context>
<context>
    <name>DiscCodeDialog</name>
    <message>
        <source>建议使用抗凝血浆、血清
溶血样本可能导致异常结果</source>
        <translation>Zalecane osocze z antykoagulantem lub surowica
Próbki zhemolizowane mogą dać nieprawidłowe wyniki</translation>
    </message>
    <message>
        <source>建议使用肝素锂抗凝管采血
采血后立即检测
无需添加稀释液
请勿使用溶血样本</source>
        <translation>Pobierać do probówek z heparyną litową
Badać od razu po pobraniu
Rozcieńczalnik niepotrzebny
Nie używać próbek zhemolizowanych</translation>
    </message>
    <message>
        <source>样本：请使用血浆或血清
样本加样量：100uL
样本制备完成后请立即检测</source>
        <translation>Próbka: osocze lub surowica
Objętość: 100uL
Badać od razu po przygotowaniu próbki</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>请扫描盘片信息</source>
        <translation>Zeskanuj kod dysku</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Kod błędu: 0212</translation>
    </message>
    <message>
        <source>盘片已过期,请更换盘片</source>
        <translation>Dysk jest przeterminowany. Użyj innego dysku.</translation>
    </message>
    <message>
        <source>当前软件版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成软件升级。</source>
        <translation>Oprogramowanie nie jest aktualne. Zaktualizuj je w Ustawienia → Informacje o urządzeniu.</translation>
    </message>
    <message>
        <source>演示二维码无法使用，请重新扫描</source>
        <translation>Kodu demonstracyjnego nie można użyć. Zeskanuj ponownie.</translation>
    </message>
    <message>
        <source>请扫描铝箔袋上二维码</source>
        <translation>Zeskanuj kod z foliowej saszetki</translation>
    </message>
    <message>
        <source>盘片二维码已使用过,请勿重复扫描</source>
        <translation>Ten kod dysku został już użyty. Nie skanuj go ponownie.</translation>
    </message>
    <message>
        <source>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</source>
        <translation>Sprzęt 1 nie jest aktualny. Zaktualizuj go w Ustawienia → Informacje o urządzeniu.</translation>
    </message>
    <message>
        <source>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</source>
        <translation>Sprzęt 2 nie jest aktualny. Zaktualizuj go w Ustawienia → Informacje o urządzeniu.</translation>
    </message>
    <message>
        <source>首次使用“凝血四项检测盘片”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Przed pierwszym dyskiem krzepnięcia (4 badania) wyreguluj urządzenie dyskiem regulacyjnym a zgodnie z jego instrukcją.</translation>
    </message>
    <message>
        <source>首次使用“凝血检查盘片(4)”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Przed pierwszym dyskiem krzepnięcia (4) wyreguluj urządzenie dyskiem regulacyjnym a zgodnie z jego instrukcją.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Nieprawidłowy kod. Zeskanuj ponownie.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;?</source>
        <translation>Zbadać „%1”?</translation>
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
        <translation>Symbole</translation>
    </message>
</context>
<context>
    <name>ErrInfoDialog</name>
    <message>
        <source>错误码:</source>
        <translation>Kod:</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Objaśnienie</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>Nr karty</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Pacjent</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Samiec</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Samica</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Kastrowany</translation>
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
        <translation>Wstecz</translation>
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
        <translation>Czy karta była inkubowana poza analizatorem w 37 °C przez 15 minut?
(Ściśle przestrzegaj tego czasu, inaczej badanie może się nie udać.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Czy karta była inkubowana poza analizatorem w 37 °C przez 10 minut?
(Ściśle przestrzegaj tego czasu, inaczej badanie może się nie udać.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Czy po dodaniu próbki karta była inkubowana 10 minut w temperaturze pokojowej?
(Ściśle przestrzegaj tego czasu, inaczej badanie może się nie udać.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Czy po dodaniu próbki karta była inkubowana 15 minut w temperaturze pokojowej?
(Ściśle przestrzegaj tego czasu, inaczej badanie może się nie udać.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测
再室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Bez dostępu światła: rozcieńczalnik inkubowany 5 min, dodana próbka,
a następnie 10 minut w temperaturze pokojowej?
(Ściśle przestrzegaj tego czasu, inaczej badanie może się nie udać.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外孵育%1分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Czy karta była inkubowana poza analizatorem przez %1 min?
(Ściśle przestrzegaj tego czasu, inaczej badanie może się nie udać.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Bez dostępu światła: rozcieńczalnik inkubowany 5 min przed dodaniem próbki?
(Ściśle przestrzegaj tego czasu, inaczej badanie może się nie udać.)</translation>
    </message>
    <message>
        <source>犬C-反应蛋白</source>
        <translation>Białko C-reaktywne (pies)</translation>
    </message>
    <message>
        <source>猫血清淀粉样蛋白A</source>
        <translation>Surowiczy amyloid A (kot)</translation>
    </message>
    <message>
        <source>犬瘟热病毒抗体</source>
        <translation>Przeciwciała przeciw wirusowi nosówki (pies)</translation>
    </message>
    <message>
        <source>犬细小病毒抗体</source>
        <translation>Przeciwciała przeciw parwowirusowi (pies)</translation>
    </message>
    <message>
        <source>猫瘟热病毒抗体</source>
        <translation>Przeciwciała przeciw wirusowi panleukopenii (kot)</translation>
    </message>
    <message>
        <source>猫疱疹病毒抗体</source>
        <translation>Przeciwciała przeciw herpeswirusowi (kot)</translation>
    </message>
    <message>
        <source>猫杯状病毒抗体</source>
        <translation>Przeciwciała przeciw kaliciwirusowi (kot)</translation>
    </message>
    <message>
        <source>犬细小病毒</source>
        <translation>Parwowirus (pies)</translation>
    </message>
    <message>
        <source>犬瘟热病毒</source>
        <translation>Wirus nosówki (pies)</translation>
    </message>
    <message>
        <source>犬冠状病毒</source>
        <translation>Koronawirus (pies)</translation>
    </message>
    <message>
        <source>犬孕酮</source>
        <translation>Progesteron (pies)</translation>
    </message>
    <message>
        <source>猫胰腺特异性脂肪酶</source>
        <translation>Lipaza trzustkowa swoista (kot)</translation>
    </message>
    <message>
        <source>犬胰腺特异性脂肪酶</source>
        <translation>Lipaza trzustkowa swoista (pies)</translation>
    </message>
    <message>
        <source>猫冠状病毒</source>
        <translation>Koronawirus (kot)</translation>
    </message>
    <message>
        <source>猫疱疹病毒</source>
        <translation>Herpeswirus (kot)</translation>
    </message>
    <message>
        <source>猫瘟热病毒</source>
        <translation>Wirus panleukopenii (kot)</translation>
    </message>
    <message>
        <source>犬总甲状腺素</source>
        <translation>Tyroksyna całkowita (pies)</translation>
    </message>
    <message>
        <source>犬B型脑钠肽前体</source>
        <translation>NT-proBNP (pies)</translation>
    </message>
    <message>
        <source>猫B型脑钠肽前体</source>
        <translation>NT-proBNP (kot)</translation>
    </message>
    <message>
        <source>皮质醇</source>
        <translation>Kortyzol</translation>
    </message>
    <message>
        <source>对称二甲基精氨酸</source>
        <translation>Symetryczna dimetyloarginina</translation>
    </message>
    <message>
        <source>猫白血病抗原</source>
        <translation>Antygen wirusa białaczki kotów (FeLV)</translation>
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
        <translation>Anulowanie badania, proszę czekać</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Anulować badanie? Po potwierdzeniu karta będzie bezużyteczna!</translation>
    </message>
</context>
<context>
    <name>ImmCheckResultDialog</name>
    <message>
        <source>0401 通讯故障</source>
        <translation>0401 Błąd komunikacji</translation>
    </message>
    <message>
        <source>0402 通讯线已断开，请重新连接</source>
        <translation>0402 Kabel odłączony, podłącz ponownie</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Wsuń</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Gatunek: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Pacjent: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Właściciel: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Nr karty: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Płeć: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Wiek: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Rodzaj próbki: %1</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Seria kart: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Badanie</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretacja</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Interpretacja wyniku %1</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Czas raportu: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Wykonał: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Sprawdził: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Wynik dotyczy wyłącznie tej próbki</translation>
    </message>
    <message>
        <source>是否继续“快速检测”？</source>
        <translation>Kontynuować szybki test?</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Kod błędu: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Kabel odłączony, podłącz ponownie</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Raport immunologiczny</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Gatunek: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Pacjent: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Właściciel: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Nr karty: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Płeć: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Wiek: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Rodzaj próbki: %1</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Seria kart: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Przesłano:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Badano: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Wydrukowano: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Badanie</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Zakres referencyjny</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Uwaga: ponieważ diagnoza każdego przypadku jest złożona i indywidualna, ta interpretacja ma charakter orientacyjny i nie może być jedyną podstawą rozpoznania.</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Zlecający:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Wykonał:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Sprawdził:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Uwaga: wynik dotyczy wyłącznie tej próbki</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Łagodna infekcja</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Umiarkowana infekcja</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Ciężka infekcja</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Obserwacja</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Stan zapalny</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Poważna infekcja</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Ujemny</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Niski poziom przeciwciał</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Średni poziom przeciwciał</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Wysoki poziom przeciwciał</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Słabo dodatni</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Dodatni</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Silnie dodatni</translation>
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
        <translation>Podwyższony</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Dolna granica normy</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Podejrzenie</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP w normie</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Podejrzenie zaburzeń czynności serca, zalecana dalsza diagnostyka</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Zalecana dalsza diagnostyka kardiologiczna</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Zaburzenie czynności kory nadnerczy, ocenić z innymi badaniami</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Zaburzenie czynności kory nadnerczy, ocenić z objawami i innymi wynikami</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Podejrzenie zmian nerkowych (dalsza diagnostyka)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Choroba nerek prawdopodobna</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Wysokie ryzyko infekcji (dalsza diagnostyka)</translation>
    </message>
    <message>
        <source>&lt;%1mg/L 正常</source>
        <translation>&lt;%1mg/L Norma</translation>
    </message>
    <message>
        <source>%1-%2mg/L 轻度感染</source>
        <translation>%1-%2mg/L Łagodna infekcja</translation>
    </message>
    <message>
        <source>%1-%2mg/L 中度感染</source>
        <translation>%1-%2mg/L Umiarkowana infekcja</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 重度感染</source>
        <translation>&gt;%1mg/L Ciężka infekcja</translation>
    </message>
    <message>
        <source>%1-%2mg/L 观察期</source>
        <translation>%1-%2mg/L Obserwacja</translation>
    </message>
    <message>
        <source>%1-%2mg/L 炎症期</source>
        <translation>%1-%2mg/L Stan zapalny</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 严重感染</source>
        <translation>&gt;%1mg/L Poważna infekcja</translation>
    </message>
    <message>
        <source>&lt;%1IU/L 阴性</source>
        <translation>&lt;%1IU/L Ujemny</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平低</source>
        <translation>%1-%2IU/L Niski poziom przeciwciał</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平中等</source>
        <translation>%1-%2IU/L Średni poziom przeciwciał</translation>
    </message>
    <message>
        <source>≥%1IU/L 抗体水平高</source>
        <translation>≥%1IU/L Wysoki poziom przeciwciał</translation>
    </message>
    <message>
        <source>≤%1ug/mL 阴性</source>
        <translation>≤%1ug/mL Ujemny</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 弱阳性</source>
        <translation>&gt;%1ug/mL Słabo dodatni</translation>
    </message>
    <message>
        <source>≥%1ug/mL 阳性</source>
        <translation>≥%1ug/mL Dodatni</translation>
    </message>
    <message>
        <source>≥%1ug/mL 强阳性</source>
        <translation>≥%1ug/mL Silnie dodatni</translation>
    </message>
    <message>
        <source>&lt;%1ug/L 正常</source>
        <translation>&lt;%1ug/L Norma</translation>
    </message>
    <message>
        <source>%1-%2ug/L 偏高</source>
        <translation>%1-%2ug/L Podwyższony</translation>
    </message>
    <message>
        <source>%1-%2ug/L 阳性</source>
        <translation>%1-%2ug/L Dodatni</translation>
    </message>
    <message>
        <source>&gt;%1ug/L 强阳性</source>
        <translation>&gt;%1ug/L Silnie dodatni</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 阳性</source>
        <translation>&gt;%1ug/mL Dodatni</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 强阳性</source>
        <translation>&gt;%1ug/mL Silnie dodatni</translation>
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
        <translation>&lt;%1nmol/L Niski</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常偏低</source>
        <translation>%1-%2nmol/L Dolna granica normy</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常</source>
        <translation>%1-%2nmol/L Norma</translation>
    </message>
    <message>
        <source>&gt;%1nmol/L 偏高</source>
        <translation>&gt;%1nmol/L Podwyższony</translation>
    </message>
    <message>
        <source>&lt;%1pmol/L B型脑钠肽前体浓度正常</source>
        <translation>&lt;%1pmol/L NT-proBNP w normie</translation>
    </message>
    <message>
        <source>%1-%2pmol/L 心功能异常 浓度含量较高建议进一步检查</source>
        <translation>%1-%2pmol/L Zaburzenie czynności serca, wysoki poziom, zalecana dalsza diagnostyka</translation>
    </message>
    <message>
        <source>&gt;%1pmol/L 阳性</source>
        <translation>&gt;%1pmol/L Dodatni</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 肾上腺皮质功能异常，建议结合其它检查仪器判断</source>
        <translation>&lt;%1ng/mL Zaburzenie czynności kory nadnerczy, zalecana ocena z innymi badaniami</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 正常</source>
        <translation>%1-%2ng/mL Norma</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断</source>
        <translation>&gt;%1ng/mL Zaburzenie czynności kory nadnerczy, zalecana ocena z objawami i innymi wynikami</translation>
    </message>
    <message>
        <source>&lt;%1ug/dL 阴性</source>
        <translation>&lt;%1ug/dL Ujemny</translation>
    </message>
    <message>
        <source>%1-%2ug/dL 疑似肾脏异常（建议进一步检查）</source>
        <translation>%1-%2ug/dL Podejrzenie zmian nerkowych (zalecana dalsza diagnostyka)</translation>
    </message>
    <message>
        <source>&gt;%1ug/dL 患肾脏疾病可能性高</source>
        <translation>&gt;%1ug/dL Choroba nerek prawdopodobna</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 阴性</source>
        <translation>&lt;%1ng/mL Ujemny</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 感染风险高(需进一步检查)</source>
        <translation>%1-%2ng/mL Wysokie ryzyko infekcji (konieczna dalsza diagnostyka)</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 阳性</source>
        <translation>&gt;%1ng/mL Dodatni</translation>
    </message>
    <message>
        <source>请联系当地经销商或%1</source>
        <translation>Skontaktuj się z lokalnym dystrybutorem lub %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Skontaktuj się z lokalnym dystrybutorem</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Badanie: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Wynik: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Interpretacja: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Czas raportu: %1</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>请扫描检测卡信息</source>
        <translation>Zeskanuj kod karty</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Kod błędu: 0212</translation>
    </message>
    <message>
        <source>检测卡已过期,请更换检测卡</source>
        <translation>Karta przeterminowana. Użyj innej karty.</translation>
    </message>
    <message>
        <source>检测卡二维码已使用过,请勿重复扫描</source>
        <translation>Ten kod karty został już użyty. Nie skanuj go ponownie.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Nieprawidłowy kod. Zeskanuj ponownie.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;</source>
        <translation>Wykonać badanie „%1”?</translation>
    </message>
</context>
<context>
    <name>ImmDeviceInfoDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>硬件版本:</source>
        <translation>Sprzęt:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>Nr urządzenia:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Skonfiguruj sieć na stronie komunikacji</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>Plik aktualizacji nie jest jeszcze pobrany. Zaktualizuj później.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>To już najnowsza wersja!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Sieć rozłączona. Połącz ponownie.</translation>
    </message>
    <message>
        <source>免疫硬件发现新版本,请更新</source>
        <translation>Znaleziono nową wersję sprzętu immunologicznego, zaktualizuj</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Aktualizacja zakończona!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Błąd aktualizacji!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>Kabel komunikacyjny odłączony. Podłącz ponownie!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>Błąd komunikacji!</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Kompresowanie</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Błąd wysyłania!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Wysłano pomyślnie!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Przekroczono czas wysyłania!</translation>
    </message>
</context>
<context>
    <name>ImmFaultBox</name>
    <message>
        <source>故障码：0401</source>
        <translation>Kod błędu: 0401</translation>
    </message>
    <message>
        <source>通讯故障</source>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Kod błędu: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Kabel odłączony, podłącz ponownie</translation>
    </message>
    <message>
        <source>故障码：0004</source>
        <translation>Kod błędu: 0004</translation>
    </message>
    <message>
        <source>请联系当地经销商或</source>
        <translation>Skontaktuj się z lokalnym dystrybutorem lub</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Skontaktuj się z lokalnym dystrybutorem</translation>
    </message>
    <message>
        <source>故障码：0405</source>
        <translation>Kod błędu: 0405</translation>
    </message>
    <message>
        <source>故障码：0406</source>
        <translation>Kod błędu: 0406</translation>
    </message>
    <message>
        <source>故障码：0407</source>
        <translation>Kod błędu: 0407</translation>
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
        <translation>Dalej</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Wsuń</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Wysuwanie szuflady...</translation>
    </message>
    <message>
        <source>请将检测卡放入机器</source>
        <translation>Włóż kartę do analizatora</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Wsuwanie szuflady...</translation>
    </message>
</context>
<context>
    <name>ImmPatientInformationDialog</name>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Anulować badanie? Po potwierdzeniu karta będzie bezużyteczna!</translation>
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
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Krew pełna</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Surowica</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Osocze</translation>
    </message>
    <message>
        <source>粪  便</source>
        <translation>Kał</translation>
    </message>
    <message>
        <source>结膜上皮细胞 </source>
        <translation>Komórki spojówki</translation>
    </message>
    <message>
        <source>口腔上皮细胞 </source>
        <translation>Komórki jamy ustnej</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Krew pełna</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Surowica</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Osocze</translation>
    </message>
    <message>
        <source>粪便</source>
        <translation>Kał</translation>
    </message>
    <message>
        <source>结膜上皮细胞</source>
        <translation>Komórki nabłonka spojówki</translation>
    </message>
    <message>
        <source>口腔上皮细胞</source>
        <translation>Komórki nabłonka jamy ustnej</translation>
    </message>
</context>
<context>
    <name>InHubSettingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Ręcznie</translation>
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
        <translation>Zapisano</translation>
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
        <translation>Dalej</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>请输入质控品批号:</source>
        <translation>Seria kontroli:</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Anulować badanie? Dysku nie będzie można już użyć!</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Wpisz hasło:</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Błędne hasło</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>生化检测</source>
        <translation>Biochemia</translation>
    </message>
    <message>
        <source>免疫检测</source>
        <translation>Immunologia</translation>
    </message>
    <message>
        <source>新品介绍</source>
        <translation>Nowości</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>生产老化</source>
        <translation>Wygrzewanie</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Starzenie</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Informacje o błędzie</translation>
    </message>
    <message>
        <source>故障码:%1</source>
        <translation>Kod błędu: %1</translation>
    </message>
    <message>
        <source>免疫设备开机报错</source>
        <translation>Błąd uruchomienia modułu immunologicznego </translation>
    </message>
    <message>
        <source>是否退出程序并关机？</source>
        <translation>Zamknąć program i wyłączyć analizator?</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>软件发现新版本,请更新</source>
        <translation>Znaleziono nową wersję oprogramowania, zaktualizuj</translation>
    </message>
    <message>
        <source>硬件1发现新版本,请更新</source>
        <translation>Znaleziono nowe oprogramowanie płyty głównej, zaktualizuj</translation>
    </message>
    <message>
        <source>硬件2发现新版本,请更新</source>
        <translation>Znaleziono nowe oprogramowanie FPGA, zaktualizuj</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Oprogramowanie: </translation>
    </message>
    <message>
        <source>硬件1</source>
        <translation>Płyta główna: </translation>
    </message>
    <message>
        <source>硬件2</source>
        <translation>FPGA: </translation>
    </message>
    <message>
        <source>免疫硬件</source>
        <translation>Moduł immunologiczny: </translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>znaleziono nową wersję, zaktualizuj</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Aktualizacja zakończona!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Błąd aktualizacji!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>Kabel jest odłączony. Podłącz go ponownie!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>Błąd komunikacji!</translation>
    </message>
    <message>
        <source>扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；</source>
        <translation>Błąd skanera. Podłącz ponownie skaner zewnętrzny; przy skanerze wbudowanym uruchom urządzenie ponownie.</translation>
    </message>
    <message>
        <source>故障码：0302</source>
        <translation>Kod błędu: 0302</translation>
    </message>
    <message>
        <source>检测进行中，无法做质控</source>
        <translation>Trwa badanie; KJ niemożliwa</translation>
    </message>
    <message>
        <source>确认进行质控检测？</source>
        <translation>Rozpocząć badanie KJ?</translation>
    </message>
    <message>
        <source>如做生化检测请返回主界面</source>
        <translation>Aby wykonać badanie biochemiczne, wróć do ekranu głównego</translation>
    </message>
    <message>
        <source>当前硬件版本1不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1升级。</source>
        <translation>Oprogramowanie sprzętu 1 jest nieaktualne. Zaktualizuj je w „Ustawienia systemu” → „Informacje o urządzeniu”.</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Brak papieru, wymień rolkę</translation>
    </message>
</context>
<context>
    <name>Net3GConfigureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>连  接</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>没有连接网络</source>
        <translation>Brak połączenia z siecią</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Połączono z serwerem</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Błąd połączenia sieciowego</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Utracono połączenie sieciowe</translation>
    </message>
    <message>
        <source>已拨号，未连接至服务器</source>
        <translation>Linia aktywna, brak serwera</translation>
    </message>
</context>
<context>
    <name>NetworkSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>无线局域网</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>蜂窝网络</source>
        <translation>Sieć komórkowa</translation>
    </message>
</context>
<context>
    <name>NotStoredBox</name>
    <message>
        <source>结果未保存</source>
        <translation>Wynik nie został zapisany</translation>
    </message>
    <message>
        <source>数据库写入失败</source>
        <translation>Błąd zapisu do bazy danych</translation>
    </message>
    <message>
        <source>请打印或抄录本次结果</source>
        <translation>Wydrukuj lub zanotuj ten wynik</translation>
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
        <translation>Wartość nie może przekroczyć %1</translation>
    </message>
</context>
<context>
    <name>OperateSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>撕蓝膜提示</source>
        <translation>Przypomnienie o folii</translation>
    </message>
    <message>
        <source>水盒盘提示</source>
        <translation>Przypomnienie o tacce</translation>
    </message>
    <message>
        <source>样本离心提示</source>
        <translation>Przypomnienie o wirowaniu</translation>
    </message>
</context>
<context>
    <name>OrganizationCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>医院名称：</source>
        <translation>Lecznica:</translation>
    </message>
    <message>
        <source>手机号：</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>经销商公司名：</source>
        <translation>Dystrybutor:</translation>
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
        <translation>Dalej</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Wsuń</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Wysuwanie szuflady...</translation>
    </message>
    <message>
        <source>请将盘片放入机器</source>
        <translation>Włóż dysk do szuflady</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Wsuwanie szuflady...</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Skontaktuj się z lokalnym dystrybutorem</translation>
    </message>
    <message>
        <source>或</source>
        <translation>lub</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Kod błędu: %1</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商。</source>
        <translation>0304 Błąd sprzętu. Jeśli błąd się powtarza, przerwij badanie i skontaktuj się z lokalnym dystrybutorem.</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商或service@vextal.com。</source>
        <translation>0304 Błąd sprzętu. Jeśli błąd się powtarza, przerwij badanie i skontaktuj się z lokalnym dystrybutorem lub service@vextal.com.</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       RAPORT BIOCHEMICZNY</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Gatunek: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Pacjent: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Właściciel: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Nr karty: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Płeć: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Wiek: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Próbka: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Seria dysku: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Czas raportu: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Wykonał: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Sprawdził: </translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Raport biochemiczny</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>Raport KJ</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Gatunek: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Pacjent: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Właściciel: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Nr karty: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Płeć: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Wiek: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Próbka: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Seria dysku: %1</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Seria kontroli: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Przesłano: </translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Badano: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Wydrukowano: %1</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Wyjmij dysk</translation>
    </message>
</context>
<context>
    <name>OutputSelectDialog</name>
    <message>
        <source>正常</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Łagodna infekcja</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Umiarkowana infekcja</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Ciężka infekcja</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Obserwacja</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Stan zapalny</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Poważna infekcja</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Ujemny</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Niski poziom przeciwciał</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Średni poziom przeciwciał</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Wysoki poziom przeciwciał</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Słabo dodatni</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Dodatni</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Silnie dodatni</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Podwyższony</translation>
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
        <translation>Niski</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Dolna granica normy</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打  印</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Wysyłanie kablem</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Wysyłanie do chmury</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>Wysyłanie do LIS</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>Hub LAN</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Nie znaleziono drukarki zewnętrznej</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Podłącz ponownie kabel drukarki</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Brak papieru, wymień rolkę</translation>
    </message>
    <message>
        <source>打印完成</source>
        <translation>Drukowanie zakończone</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>Wydrukować raport wyników?</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Brak podłączonego kabla danych!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Wysyłanie zakończone!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Skonfiguruj sieć na stronie komunikacji</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Brak połączenia z siecią docelową!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Brak połączenia z siecią docelową!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Przekroczono czas wysyłania!</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Uwaga: ponieważ diagnoza każdego przypadku jest złożona i indywidualna, ta interpretacja ma charakter orientacyjny i nie może być jedyną podstawą rozpoznania.</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Gatunek: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Pacjent: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Właściciel: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Nr karty: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Płeć: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Wiek: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Rodzaj próbki: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Przesłano:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Badano: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Wydrukowano: %1</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Zlecający:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Wykonał:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Sprawdził:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Uwaga: wynik dotyczy wyłącznie tej próbki</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Badanie</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Znaczenie kliniczne</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Seria dysku: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Zakres ref.</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretacja</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>备    注：%1</source>
        <translation>Uwagi: %1</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Raport immunologiczny</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Seria kart: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Bez akceptacji polityki prywatności nie można wysłać wyników na serwer. Zaakceptować?</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Wysyłanie</translation>
    </message>
</context>
<context>
    <name>PanelTypeHelpDialog</name>
    <message>
        <source>跳  过</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>上 一 步</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Nie pokazuj więcej</translation>
    </message>
    <message>
        <source>盘片是否已撕掉蓝色膜?</source>
        <translation>Czy niebieska folia została zdjęta z dysku?</translation>
    </message>
    <message>
        <source>释放稀释液</source>
        <translation>Uwolnij rozcieńczalnik</translation>
    </message>
    <message>
        <source>将盘片平放在桌面上，用拇指按压稀释液按钮，直到听到“咔”的一声，稀释液即被释放。</source>
        <translation>Połóż dysk płasko na stole i naciśnij kciukiem przycisk rozcieńczalnika aż do kliknięcia: rozcieńczalnik zostaje uwolniony.</translation>
    </message>
    <message>
        <source>加入样本</source>
        <translation>Dodaj próbkę</translation>
    </message>
    <message>
        <source>用移液器吸取样本，垂直插入加样孔，缓慢注入至样本腔加满，不要产生气泡。</source>
        <translation>Pobierz próbkę pipetą, wprowadź ją pionowo do otworu i powoli napełnij komorę próbki, bez pęcherzyków.</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>现用密码:</source>
        <translation>Obecne hasło:</translation>
    </message>
    <message>
        <source>新密码:</source>
        <translation>Nowe hasło:</translation>
    </message>
    <message>
        <source>确认新密码:</source>
        <translation>Potwierdź hasło:</translation>
    </message>
    <message>
        <source>旧密码验证失败</source>
        <translation>Obecne hasło jest błędne</translation>
    </message>
    <message>
        <source>两次输入的新密码不一致，请确认</source>
        <translation>Nowe hasła się różnią</translation>
    </message>
    <message>
        <source>新旧密码不能相同</source>
        <translation>Nowe hasło musi różnić się od starego</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>Hasło nie może być puste, sprawdź!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
</context>
<context>
    <name>PatientInformationDialog</name>
    <message>
        <source>上 一 步</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>*宠物种类：</source>
        <translation>*Gatunek:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Pacjent:</translation>
    </message>
    <message>
        <source>*宠物年龄：</source>
        <translation>*Wiek:</translation>
    </message>
    <message>
        <source>病  历  号：</source>
        <translation>Nr karty:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Właściciel:</translation>
    </message>
    <message>
        <source>宠物性别：</source>
        <translation>Płeć:</translation>
    </message>
    <message>
        <source>带 * 为必填选项</source>
        <translation>Pola z * są wymagane</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Lata</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Miesiące</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Samiec</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Samica</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Kastrowany</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>请输入宠物年龄</source>
        <translation>Wpisz wiek</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Anulować badanie? Dysk będzie bezużyteczny!</translation>
    </message>
</context>
<context>
    <name>PhoneticCfg</name>
    <message>
        <source>请确定已经安装中文字库</source>
        <translation>Sprawdź, czy zainstalowano chińską czcionkę</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>请关闭电源</source>
        <translation>Wyłącz zasilanie</translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <source>我已阅读并同意《隐私政策》</source>
        <translation>Przeczytałem(-am) i akceptuję politykę prywatności</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>ProgressBarSplashScreen</name>
    <message>
        <source>环境温度较低时，系统升温时间会延长。</source>
        <translation>W chłodnym otoczeniu nagrzewanie trwa dłużej.</translation>
    </message>
    <message>
        <source>系统升温中...</source>
        <translation>Nagrzewanie...</translation>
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
        <translation>Stan początkowy</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Badanie rozpoczęte</translation>
    </message>
    <message>
        <source>暂停检测</source>
        <translation>Badanie wstrzymane</translation>
    </message>
    <message>
        <source>初始化完毕</source>
        <translation>Inicjalizacja zakończona</translation>
    </message>
    <message>
        <source>混合中</source>
        <translation>Mieszanie</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Trwa badanie</translation>
    </message>
    <message>
        <source>HDL-C混合中</source>
        <translation>Mieszanie HDL-C</translation>
    </message>
    <message>
        <source>HDL-C检测中</source>
        <translation>Pomiar HDL-C</translation>
    </message>
    <message>
        <source>检测完毕</source>
        <translation>Badanie zakończone</translation>
    </message>
    <message>
        <source>检测中止</source>
        <translation>Badanie przerwane</translation>
    </message>
    <message>
        <source>iQC出错</source>
        <translation>Błąd iQC</translation>
    </message>
    <message>
        <source>电机转速出错</source>
        <translation>Błąd prędkości silnika</translation>
    </message>
    <message>
        <source>温度故障</source>
        <translation>Błąd temperatury</translation>
    </message>
    <message>
        <source>检测出错</source>
        <translation>Błąd badania</translation>
    </message>
</context>
<context>
    <name>QCChkTypeSelectDialog</name>
    <message>
        <source>演示盘片</source>
        <translation>Dysk demonstracyjny</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Profil przedznieczuleniowy</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Profil stanów nagłych</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Profil kontrolny zdrowia</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Elektrolity</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Profil wątrobowo-nerkowy</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Profil nerkowy</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Profil wątrobowy</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Profil przedznieczuleniowy Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Profil kontrolny (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Profil dużych zwierząt</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Profil amoniaku</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Profil ptaków i gadów</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>Profil GLU, lipidy i HCY</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Profil trzustkowy</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Profil gazometrii</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Profil cukrzycowy</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Profil nerkowy</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>Profil koński</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Elektrolity (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Profil kontrolny zdrowia Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>Profil kwasów żółciowych</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Profil kompleksowy (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Profil kompleksowy (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Profil zapalny psa</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Profil krzepnięcia (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Profil zapalny kota</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Profil zapalny</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Profil kompleksowy (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Profil kompleksowy (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Stany nagłe (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Profil wątrobowy (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Profil nerkowy (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Przedznieczuleniowy Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Profil koński (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Elektrolity (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Profil kompleksowy (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Kontrolny Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Kontrolny zdrowia (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Profil cukrzycowy (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Ptaki i gady (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Duże zwierzęta (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Zapalny psa (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Zapalny kota (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Profil krzepnięcia (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Wątroba i nerki (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Profil zapalny (6+2)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Kontrolny zdrowia (13+4)</translation>
    </message>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Dysk przedoperacyjny (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Przedznieczuleniowy Plus (9+2)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>没有质控项目！</source>
        <translation>Brak badań KJ!</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Wysyłanie zakończone!</translation>
    </message>
</context>
<context>
    <name>QCResultDialog</name>
    <message>
        <source>盘片批号: %1-</source>
        <translation>Seria dysku: %1-</translation>
    </message>
    <message>
        <source>检验项目           检验结果            单位
</source>
        <translation>Badanie            Wynik               Jednostka
</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Czas raportu: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>打 印</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Seria dysku: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Badanie</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>Wydrukować raport wyników?</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Nie znaleziono drukarki zewnętrznej</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Podłącz ponownie kabel drukarki</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>Raport KJ</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Seria KJ: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Seria dysku: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Badano: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Wydrukowano: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Uwagi:</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>没有质控批号！</source>
        <translation>Brak serii KJ!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>猫</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Koń</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Krowa mleczna</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Bydło</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Królik</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Słoń</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Koza</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Małpa</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Owca</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Świnia</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Szczur</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>东部箱龟</source>
        <translation>Żółw pudełkowy</translation>
    </message>
    <message>
        <source>中国水龙</source>
        <translation>Agama wodna</translation>
    </message>
    <message>
        <source>仓鼠</source>
        <translation>Chomik</translation>
    </message>
    <message>
        <source>和尚鹦鹉</source>
        <translation>Papuga mnich</translation>
    </message>
    <message>
        <source>射纹龟</source>
        <translation>Żółw promienisty</translation>
    </message>
    <message>
        <source>滑龟巴西龟</source>
        <translation>Żółw czerwonolicy</translation>
    </message>
    <message>
        <source>牡丹鹦鹉</source>
        <translation>Nierozłączka</translation>
    </message>
    <message>
        <source>玄凤鹦鹉</source>
        <translation>Nimfa</translation>
    </message>
    <message>
        <source>玉米蛇</source>
        <translation>Wąż zbożowy</translation>
    </message>
    <message>
        <source>石斑龟/蛋龟/草龟</source>
        <translation>Żółw chiński</translation>
    </message>
    <message>
        <source>红腿陆龟</source>
        <translation>Żółw czerwononogi</translation>
    </message>
    <message>
        <source>绿鬣蜥</source>
        <translation>Legwan zielony</translation>
    </message>
    <message>
        <source>苏卡达陆龟</source>
        <translation>Żółw pustynny</translation>
    </message>
    <message>
        <source>蓝舌石龙子</source>
        <translation>Scynk błękitnojęzyczny</translation>
    </message>
    <message>
        <source>虎皮鹦鹉</source>
        <translation>Papużka falista</translation>
    </message>
    <message>
        <source>蜜袋鼯</source>
        <translation>Lotopałanka karłowata</translation>
    </message>
    <message>
        <source>豚鼠</source>
        <translation>Świnka morska</translation>
    </message>
    <message>
        <source>豹纹陆龟</source>
        <translation>Żółw lamparci</translation>
    </message>
    <message>
        <source>貂</source>
        <translation>Norka</translation>
    </message>
    <message>
        <source>金刚鹦鹉</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>鬃狮蜥蜴</source>
        <translation>Agama brodata</translation>
    </message>
    <message>
        <source>鸽子</source>
        <translation>Gołąb</translation>
    </message>
    <message>
        <source>黄缘龟</source>
        <translation>Żółw żółtobrzegi</translation>
    </message>
    <message>
        <source>黄金蟒</source>
        <translation>Pyton złoty</translation>
    </message>
    <message>
        <source>龙猫</source>
        <translation>Szynszyla</translation>
    </message>
    <message>
        <source>果糖胺反映动物近1-3周的平均血糖水平，不受单次采血时血糖波动的影响；
可结合下表评估糖尿病病畜的血糖控制效果：
果糖胺（umol/L）   正接受治疗糖尿病病畜的血糖控制效果
316-421            控制良好
421-473            控制一般
＞473              控制较差，需调整治疗方案
＜316              可能存在低血糖，需减少胰岛素用量</source>
        <translation>Fruktozamina odzwierciedla średnią glikemię z ostatnich 1-3 tygodni i nie zależy od wahań glukozy przy pojedynczym pobraniu;
Kontrolę glikemii u zwierząt z cukrzycą oceń według tabeli:
Fruktozamina (umol/L)   Kontrola glikemii u leczonych zwierząt z cukrzycą
316-421            Dobra kontrola
421-473            Umiarkowana kontrola
&gt;473               Słaba kontrola, zmienić leczenie
&lt;316               Możliwa hipoglikemia, zmniejszyć dawkę insuliny</translation>
    </message>
    <message>
        <source>升高常见于脱水、慢性炎症、免疫介导性疾病、肿瘤；降低常见于营养不良、肝功能不全、肾病、失血、肠道蛋白丢失</source>
        <translation>Wzrost: odwodnienie, przewlekły stan zapalny, choroby immunologiczne, nowotwory; spadek: niedożywienie, niewydolność wątroby, choroby nerek, utrata krwi, utrata białka przez jelita</translation>
    </message>
    <message>
        <source>升高常见于脱水；降低常见于肝功能不全、肾小球疾病、蛋白丢失性肠病、营养不良、失血</source>
        <translation>Wzrost: odwodnienie; spadek: niewydolność wątroby, glomerulopatia, enteropatia z utratą białka, niedożywienie, utrata krwi</translation>
    </message>
    <message>
        <source>升高常见于恶性肿瘤、甲状旁腺功能亢进、维生素D中毒、肾上腺皮质功能减退；降低常见于低白蛋白血症、急性胰腺炎、产后低钙血症、肾功能衰竭</source>
        <translation>Wzrost: nowotwory złośliwe, nadczynność przytarczyc, zatrucie witaminą D, niedoczynność kory nadnerczy; spadek: hipoalbuminemia, ostre zapalenie trzustki, poporodowa hipokalcemia, niewydolność nerek</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞损伤、胆道阻塞</source>
        <translation>Wzrost: hemoliza, uszkodzenie hepatocytów, niedrożność dróg żółciowych</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝细胞损伤</source>
        <translation>Wzrost: cholestaza, niedrożność dróg żółciowych, uszkodzenie hepatocytów</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、尿路阻塞；降低常见于肌肉量减少、恶病质</source>
        <translation>Wzrost: niewydolność nerek, odwodnienie, niedrożność dróg moczowych; spadek: zmniejszona masa mięśniowa, kacheksja</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呕吐、呼吸性酸中毒代偿；降低常见于代谢性酸中毒、腹泻、肾功能衰竭、糖尿病酮症酸中毒</source>
        <translation>Wzrost: zasadowica metaboliczna, wymioty, kompensacja kwasicy oddechowej; spadek: kwasica metaboliczna, biegunka, niewydolność nerek, cukrzycowa kwasica ketonowa</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、幼龄动物生长期、维生素D中毒、甲状旁腺功能减退；降低常见于甲状旁腺功能亢进、营养不良、糖尿病治疗期</source>
        <translation>Wzrost: niewydolność nerek, wzrost młodych zwierząt, zatrucie witaminą D, niedoczynność przytarczyc; spadek: nadczynność przytarczyc, niedożywienie, leczenie cukrzycy</translation>
    </message>
    <message>
        <source>升高常见于甲状腺功能减退、糖尿病、肾上腺皮质功能亢进、胆汁淤积、肾病综合征；降低常见于肝功能不全、蛋白丢失性肠病、营养不良</source>
        <translation>Wzrost: niedoczynność tarczycy, cukrzyca, nadczynność kory nadnerczy, cholestaza, zespół nerczycowy; spadek: niewydolność wątroby, enteropatia z utratą białka, niedożywienie</translation>
    </message>
    <message>
        <source>升高常见于糖尿病、应激、肾上腺皮质功能亢进、药物影响；降低常见于胰岛素瘤、肝功能不全、败血症、幼龄动物饥饿</source>
        <translation>Wzrost: cukrzyca, stres, nadczynność kory nadnerczy, działanie leków; spadek: insulinoma, niewydolność wątroby, posocznica, głodzenie młodych zwierząt</translation>
    </message>
    <message>
        <source>升高常见于原发性肝细胞和肝胆系统疾病，代谢性紊乱，继发性肝脏疾病，药物影响</source>
        <translation>Wzrost: pierwotne choroby hepatocytów i układu wątrobowo-żółciowego, zaburzenia metaboliczne, wtórne choroby wątroby, działanie leków</translation>
    </message>
    <message>
        <source>升高常见于肝细胞损伤、肌肉损伤、溶血</source>
        <translation>Wzrost: uszkodzenie hepatocytów, uszkodzenie mięśni, hemoliza</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝胆疾病、糖皮质激素影响</source>
        <translation>Wzrost: cholestaza, niedrożność dróg żółciowych, choroby wątrobowo-żółciowe, działanie glikokortykosteroidów</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、骨骼生长或骨病、肾上腺皮质功能亢进、药物影响</source>
        <translation>Wzrost: cholestaza, wzrost lub choroby kości, nadczynność kory nadnerczy, działanie leków</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、高蛋白饮食、消化道出血；降低常见于肝功能不全、门静脉短路、低蛋白饮食、多尿</source>
        <translation>Wzrost: niewydolność nerek, odwodnienie, dieta wysokobiałkowa, krwawienie z przewodu pokarmowego; spadek: niewydolność wątroby, przetoka wrotno-systemowa, dieta niskobiałkowa, wielomocz</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、痛风、组织大量分解、禽类脱水；降低常见于严重肝病</source>
        <translation>Wzrost: niewydolność nerek, dna, rozległy rozpad tkanek, odwodnienie u ptaków; spadek: ciężkie choroby wątroby</translation>
    </message>
    <message>
        <source>升高常见于肾功能衰竭、尿路阻塞、肾上腺皮质功能减退、溶血；降低常见于呕吐、腹泻、利尿剂使用、厌食</source>
        <translation>Wzrost: niewydolność nerek, niedrożność dróg moczowych, niedoczynność kory nadnerczy, hemoliza; spadek: wymioty, biegunka, stosowanie diuretyków, jadłowstręt</translation>
    </message>
    <message>
        <source>升高常见于脱水、饮水不足、尿崩症；降低常见于呕吐、腹泻、肾上腺皮质功能减退、利尿剂使用</source>
        <translation>Wzrost: odwodnienie, niedostateczne pobieranie wody, moczówka prosta; spadek: wymioty, biegunka, niedoczynność kory nadnerczy, stosowanie diuretyków</translation>
    </message>
    <message>
        <source>升高常见于脱水、代谢性酸中毒；降低常见于呕吐、胃液丢失、代谢性碱中毒</source>
        <translation>Wzrost: odwodnienie, kwasica metaboliczna; spadek: wymioty, utrata soku żołądkowego, zasadowica metaboliczna</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水；降低常见于营养不良、腹泻、糖尿病、反刍动物低镁血症</source>
        <translation>Wzrost: niewydolność nerek, odwodnienie; spadek: niedożywienie, biegunka, cukrzyca, hipomagnezemia przeżuwaczy</translation>
    </message>
    <message>
        <source>升高常见于心肌损伤、肝细胞损伤、肌肉损伤、溶血、肿瘤</source>
        <translation>Wzrost: uszkodzenie mięśnia sercowego, hepatocytów lub mięśni, hemoliza, nowotwory</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、肠道疾病、糖皮质激素影响</source>
        <translation>Wzrost: zapalenie trzustki, niewydolność nerek, choroby jelit, działanie glikokortykosteroidów</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、剧烈运动、肌内注射、心肌损伤、长时间躺卧</source>
        <translation>Wzrost: uszkodzenie mięśni, intensywny wysiłek, wstrzyknięcie domięśniowe, uszkodzenie mięśnia sercowego, długie leżenie</translation>
    </message>
    <message>
        <source>升高常见于慢性炎症、感染、免疫介导性疾病、肿瘤、脱水；降低常见于免疫缺陷、失血、蛋白丢失性肠病</source>
        <translation>Wzrost: przewlekły stan zapalny, infekcja, choroby immunologiczne, nowotwory, odwodnienie; spadek: niedobór odporności, utrata krwi, enteropatia z utratą białka</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞摄取或结合胆红素障碍</source>
        <translation>Wzrost: hemoliza, zaburzony wychwyt lub sprzęganie bilirubiny w wątrobie</translation>
    </message>
    <message>
        <source>升高常见于门静脉短路、肝功能衰竭、尿素循环障碍、高蛋白饮食</source>
        <translation>Wzrost: przetoka wrotno-systemowa, niewydolność wątroby, zaburzenia cyklu mocznikowego, dieta wysokobiałkowa</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、糖皮质激素影响</source>
        <translation>Wzrost: zapalenie trzustki, niewydolność nerek, działanie glikokortykosteroidów</translation>
    </message>
    <message>
        <source>升高常见于组织缺氧、休克、败血症、剧烈运动、肝功能不全</source>
        <translation>Wzrost: niedotlenienie tkanek, wstrząs, posocznica, intensywny wysiłek, niewydolność wątroby</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呼吸性碱中毒；降低常见于代谢性酸中毒、呼吸性酸中毒</source>
        <translation>Wzrost: zasadowica metaboliczna i oddechowa; spadek: kwasica metaboliczna i oddechowa</translation>
    </message>
    <message>
        <source>升高常见于肝功能不全、门静脉短路、胆汁淤积</source>
        <translation>Wzrost: niewydolność wątroby, przetoka wrotno-systemowa, cholestaza</translation>
    </message>
    <message>
        <source>升高常见于餐后采血、糖尿病、甲状腺功能减退、胰腺炎、原发性高脂血症；降低常见于营养不良、吸收不良</source>
        <translation>Wzrost: pobranie po posiłku, cukrzyca, niedoczynność tarczycy, zapalenie trzustki, pierwotna hiperlipidemia; spadek: niedożywienie, zaburzenia wchłaniania</translation>
    </message>
    <message>
        <source>（1）＜10mg/L：正常;
（2）10-30mg/L：轻度炎症，建议结合临床复查;
（3）＞30mg/L：明显的全身性炎症反应</source>
        <translation>(1) &lt;10mg/L: norma;
(2) 10-30mg/L: łagodny stan zapalny, zalecane powtórzenie z oceną kliniczną;
(3) &gt;30mg/L: wyraźna ogólnoustrojowa reakcja zapalna</translation>
    </message>
    <message>
        <source>（1）＜5ug/mL：正常;
（2）5-20ug/mL：轻度炎症，建议结合临床复查;
（3）＞20ug/mL：明显的全身性炎症反应</source>
        <translation>(1) &lt;5ug/mL: norma;
(2) 5-20ug/mL: łagodny stan zapalny, zalecane powtórzenie z oceną kliniczną;
(3) &gt;20ug/mL: wyraźna ogólnoustrojowa reakcja zapalna</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：抗体水平不足，建议接种疫苗;
（2）弱阳性 (+)：抗体水平偏低，建议加强免疫;
（3）阳性 (++)：抗体水平具有保护力</source>
        <translation>(1) Ujemny (-): niewystarczający poziom przeciwciał, zalecane szczepienie;
(2) Słabo dodatni (+): niski poziom przeciwciał, zalecana dawka przypominająca;
(3) Dodatni (++): ochronny poziom przeciwciał</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬细小病毒抗原;
（2）阳性 (+)：检出犬细小病毒抗原，提示感染</source>
        <translation>(1) Ujemny (-): nie wykryto antygenu parwowirusa psów;
(2) Dodatni (+): wykryto antygen parwowirusa psów, wskazuje na zakażenie</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬瘟热病毒抗原;
（2）阳性 (+)：检出犬瘟热病毒抗原，提示感染</source>
        <translation>(1) Ujemny (-): nie wykryto antygenu wirusa nosówki;
(2) Dodatni (+): wykryto antygen wirusa nosówki, wskazuje na zakażenie</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬冠状病毒抗原;
（2）阳性 (+)：检出犬冠状病毒抗原，提示感染</source>
        <translation>(1) Ujemny (-): nie wykryto antygenu koronawirusa psów;
(2) Dodatni (+): wykryto antygen koronawirusa psów, wskazuje na zakażenie</translation>
    </message>
    <message>
        <source>（1）＜3.5ug/L：正常;
（2）3.5-5.3ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞5.3ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;3,5ug/L: norma;
(2) 3,5-5,3ug/L: podejrzenie, możliwe zapalenie trzustki (zalecane powtórzenie);
(3) &gt;5,3ug/L: dodatni, zapalenie trzustki prawdopodobne</translation>
    </message>
    <message>
        <source>（1）＜200ug/L：正常;
（2）200-400ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞400ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;200ug/L: norma;
(2) 200-400ug/L: podejrzenie, możliwe zapalenie trzustki (zalecane powtórzenie);
(3) &gt;400ug/L: dodatni, zapalenie trzustki prawdopodobne</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、严重肝细胞坏死；降低常见于急性肝细胞损伤早期</source>
        <translation>Wzrost: uszkodzenie mięśni, ciężka martwica hepatocytów; spadek: wczesny okres ostrego uszkodzenia hepatocytów</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫冠状病毒抗原;
（2）阳性 (+)：检出猫冠状病毒抗原，提示感染</source>
        <translation>(1) Ujemny (-): nie wykryto antygenu koronawirusa kotów;
(2) Dodatni (+): wykryto antygen koronawirusa kotów, wskazuje na zakażenie</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫疱疹病毒抗原;
（2）阳性 (+)：检出猫疱疹病毒抗原，提示感染</source>
        <translation>(1) Ujemny (-): nie wykryto antygenu herpeswirusa kotów;
(2) Dodatni (+): wykryto antygen herpeswirusa kotów, wskazuje na zakażenie</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫瘟热病毒抗原;
（2）阳性 (+)：检出猫瘟热病毒抗原，提示感染</source>
        <translation>(1) Ujemny (-): nie wykryto antygenu wirusa panleukopenii kotów;
(2) Dodatni (+): wykryto antygen wirusa panleukopenii kotów, wskazuje na zakażenie</translation>
    </message>
    <message>
        <source>低值：妨碍骨的钙化，甚至可使骨盐溶解，影响成骨作用；
高值：钙和磷以骨盐形式沉积于骨组织，容易出现软组织（血管、皮肤、肌肉）钙化</source>
        <translation>Niski: utrudnia mineralizację kości, może nawet rozpuszczać minerał kostny i hamować kościotworzenie;
Wysoki: wapń i fosfor odkładają się w kościach jako minerał; łatwo dochodzi do zwapnień tkanek miękkich (naczyń, skóry, mięśni)</translation>
    </message>
    <message>
        <source>阴离子间隙用于判断代谢性酸中毒的类型；
升高常见于乳酸酸中毒、酮症酸中毒、肾功能衰竭、乙二醇中毒；
降低常见于低白蛋白血症</source>
        <translation>Luka anionowa pomaga określić rodzaj kwasicy metabolicznej;
Wzrost: kwasica mleczanowa, kwasica ketonowa, niewydolność nerek, zatrucie glikolem etylenowym;
Spadek: hipoalbuminemia</translation>
    </message>
    <message>
        <source>（1）＜1ng/mL：基础水平，未排卵;
（2）1-5ng/mL：接近排卵;
（3）5-10ng/mL：排卵期，适宜配种;
（4）＞10ng/mL：排卵后或妊娠期</source>
        <translation>(1) &lt;1ng/mL: poziom podstawowy, brak owulacji;
(2) 1-5ng/mL: zbliża się owulacja;
(3) 5-10ng/mL: owulacja, właściwy czas krycia;
(4) &gt;10ng/mL: po owulacji lub ciąża</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：甲状腺功能减退可能性高;
（2）1-4ug/dL：正常;
（3）＞4ug/dL：甲状腺功能亢进或药物影响</source>
        <translation>(1) &lt;1ug/dL: niedoczynność tarczycy prawdopodobna;
(2) 1-4ug/dL: norma;
(3) &gt;4ug/dL: nadczynność tarczycy lub działanie leków</translation>
    </message>
    <message>
        <source>升高常见于肾前性氮质血症、消化道出血、高蛋白饮食；降低常见于肝功能不全、低蛋白饮食</source>
        <translation>Wzrost: azotemia przednerkowa, krwawienie z przewodu pokarmowego, dieta wysokobiałkowa; spadek: niewydolność wątroby, dieta niskobiałkowa</translation>
    </message>
    <message>
        <source>降低（低于27）常见于肾上腺皮质功能减退、尿路阻塞、严重胃肠道疾病</source>
        <translation>Spadek (poniżej 27): niedoczynność kory nadnerczy, niedrożność dróg moczowych, ciężkie choroby przewodu pokarmowego</translation>
    </message>
    <message>
        <source>升高常见于球蛋白减少；降低常见于白蛋白减少或球蛋白增多，如慢性炎症、猫传染性腹膜炎</source>
        <translation>Wzrost: niskie globuliny; spadek: niska albumina lub wysokie globuliny, np. przewlekły stan zapalny, FIP</translation>
    </message>
    <message>
        <source>升高常见于心脑血管疾病、肾功能不全、维生素B12或叶酸缺乏</source>
        <translation>Wzrost: choroby sercowo-naczyniowe i naczyniowo-mózgowe, niewydolność nerek, niedobór witaminy B12 lub kwasu foliowego</translation>
    </message>
    <message>
        <source>延长：内源性凝血因子缺乏、血友病、弥散性血管内凝血、抗凝剂影响；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Wydłużenie: niedobór czynników szlaku wewnątrzpochodnego, hemofilia, rozsiane wykrzepianie wewnątrznaczyniowe, działanie antykoagulantów;
Skrócenie: nadkrzepliwość, skłonność do zakrzepicy</translation>
    </message>
    <message>
        <source>延长：纤维蛋白原减少或异常、肝素等抗凝物质存在；
缩短：高纤维蛋白原状态</source>
        <translation>Wydłużenie: obniżony lub nieprawidłowy fibrynogen, obecność heparyny lub innych antykoagulantów;
Skrócenie: hiperfibrynogenemia</translation>
    </message>
    <message>
        <source>延长：外源性凝血因子缺乏、肝功能不全、维生素K缺乏、灭鼠药中毒；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Wydłużenie: niedobór czynników szlaku zewnątrzpochodnego, niewydolność wątroby, niedobór witaminy K, zatrucie rodentycydami;
Skrócenie: nadkrzepliwość, skłonność do zakrzepicy</translation>
    </message>
    <message>
        <source>升高：炎症、感染、组织损伤、妊娠；
降低：弥散性血管内凝血、严重肝病、大量失血</source>
        <translation>Wzrost: stan zapalny, infekcja, uszkodzenie tkanek, ciąża;
Spadek: rozsiane wykrzepianie wewnątrznaczyniowe, ciężka choroba wątroby, masywna utrata krwi</translation>
    </message>
    <message>
        <source>（1）＜900pmol/L：心脏疾病可能性低;
（2）900-1800pmol/L：疑似 建议进一步心脏检查;
（3）＞1800pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;900pmol/L: choroba serca mało prawdopodobna;
(2) 900-1800pmol/L: podejrzenie, zalecana dalsza diagnostyka serca;
(3) &gt;1800pmol/L: dodatni, choroba serca prawdopodobna</translation>
    </message>
    <message>
        <source>（1）＜100pmol/L：心脏疾病可能性低;
（2）100-270pmol/L：疑似 建议进一步心脏检查;
（3）＞270pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;100pmol/L: choroba serca mało prawdopodobna;
(2) 100-270pmol/L: podejrzenie, zalecana dalsza diagnostyka serca;
(3) &gt;270pmol/L: dodatni, choroba serca prawdopodobna</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：肾上腺皮质功能减退可能;
（2）1-6ug/dL：正常;
（3）＞6ug/dL：应激或肾上腺皮质功能亢进可能（建议功能试验确认）</source>
        <translation>(1) &lt;1ug/dL: możliwa niedoczynność kory nadnerczy;
(2) 1-6ug/dL: norma;
(3) &gt;6ug/dL: możliwy stres lub nadczynność kory nadnerczy (potwierdzić testem czynnościowym)</translation>
    </message>
    <message>
        <source>（1）＜14ug/dL：阴性 (-);
（2）14-20ug/dL：疑似 疑似肾脏异常（建议进一步检查）;
（3）＞20ug/dL：阳性  患肾脏疾病可能性高;</source>
        <translation>(1) &lt;14ug/dL: ujemny (-);
(2) 14-20ug/dL: podejrzenie, możliwe zmiany nerkowe (zalecana dalsza diagnostyka);
(3) &gt;20ug/dL: dodatni, choroba nerek prawdopodobna;</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫白血病病毒抗原;
（2）阳性 (+)：检出猫白血病病毒抗原，提示感染（建议复查确认）</source>
        <translation>(1) Ujemny (-): nie wykryto antygenu FeLV;
(2) Dodatni (+): wykryto antygen FeLV, wskazuje na zakażenie (powtórzyć dla potwierdzenia)</translation>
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
        <translation>Angielski</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chiński</translation>
    </message>
</context>
<context>
    <name>RRSelectAgeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>幼  年</source>
        <translation>Młody</translation>
    </message>
    <message>
        <source>成  年</source>
        <translation>Dorosły</translation>
    </message>
</context>
<context>
    <name>RRSelectVarietyDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>出厂参考范围数据仅供参考，请依据具体使用场景调整和建立适合的参考范围。</source>
        <translation>Fabryczne zakresy referencyjne są orientacyjne. Dostosuj je i ustal zakresy odpowiednie dla swojej praktyki.</translation>
    </message>
</context>
<context>
    <name>RRSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Zapisywanie</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Błąd zapisu</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>生化检测查询</source>
        <translation>Wyniki biochemii</translation>
    </message>
    <message>
        <source>生化质控查询</source>
        <translation>KJ biochemii</translation>
    </message>
    <message>
        <source>免疫检测查询</source>
        <translation>Wyniki immunologii</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Wysyłanie kablem</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Wysyłanie do chmury</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>Wysyłanie TCP</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>报错查询</source>
        <translation>Rejestr błędów</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Brak podłączonego kabla danych!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Wysyłanie zakończone!</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Brak połączenia z siecią docelową!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Brak połączenia z siecią docelową!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Bez akceptacji polityki prywatności nie można wysłać wyników na serwer. Zaakceptować?</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Skonfiguruj sieć na stronie komunikacji</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Przekroczono czas wysyłania!</translation>
    </message>
</context>
<context>
    <name>ResultOutputDialog</name>
    <message>
        <source>雄性</source>
        <translation>Samiec</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Samica</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Kastrowany</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>L</translation>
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
        <translation>Żółtaczka</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Hemoliza</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Lipemia</translation>
    </message>
    <message>
        <source>      &#x3000;        演示用检测结果</source>
        <translation>       WYNIKI DEMONSTRACYJNE</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       RAPORT BIOCHEMICZNY</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Gatunek: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Pacjent: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Właściciel: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Nr karty: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Płeć: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Wiek: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Próbka: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Seria dysku: %1</translation>
    </message>
    <message>
        <source>检验项目       检验结果  提示  参考范围   单位
</source>
        <translation>Badanie        Wynik     Flaga Zakres     Jedn.
</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Czas raportu: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Wykonał: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Sprawdził: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Wyniki dotyczą wyłącznie tej próbki</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Seria kart: %1</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Badanie: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Wynik: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Interpretacja: %1</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Interpretacja wyniku %1</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Łagodna infekcja</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Umiarkowana infekcja</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Ciężka infekcja</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Obserwacja</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Stan zapalny</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Poważna infekcja</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Ujemny</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Niski poziom przeciwciał</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Średni poziom przeciwciał</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Wysoki poziom przeciwciał</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Słabo dodatni</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Dodatni</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Silnie dodatni</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Podwyższony</translation>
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
        <translation>Niski</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Dolna granica normy</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Podejrzenie</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP w normie</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Podejrzenie zaburzeń czynności serca, zalecana dalsza diagnostyka</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Zalecana dalsza diagnostyka kardiologiczna</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Zaburzenie czynności kory nadnerczy, ocenić z innymi badaniami</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Zaburzenie czynności kory nadnerczy, ocenić z objawami i innymi wynikami</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Podejrzenie zmian nerkowych (dalsza diagnostyka)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Choroba nerek prawdopodobna</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Wysokie ryzyko infekcji (dalsza diagnostyka)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>输 出</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>演示用检测结果</source>
        <translation>Wynik demonstracyjny</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Badanie</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Flaga</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Czas: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Badanie</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretacja</translation>
    </message>
    <message>
        <source>故障码: %1</source>
        <translation>Kod błędu: %1</translation>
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
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>Nr karty</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Nie znaleziono rekordów!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>zaliczony</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Krew pełna</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Surowica</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Osocze</translation>
    </message>
</context>
<context>
    <name>SelectCommonTypeDialog</name>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>确认删除常用种类</source>
        <translation>Usuń częsty gatunek</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>没有常用种类！</source>
        <translation>Brak częstych gatunków!</translation>
    </message>
</context>
<context>
    <name>SelectControlTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>血清基质质控</source>
        <translation>Matryca surowicza</translation>
    </message>
    <message>
        <source>非血清基质质控</source>
        <translation>Matryca niesurowicza</translation>
    </message>
</context>
<context>
    <name>SelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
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
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Nie znaleziono rekordów!</translation>
    </message>
</context>
<context>
    <name>SelectPatienttypeDialog</name>
    <message>
        <source>同一宠物</source>
        <translation>Ten sam pacjent</translation>
    </message>
    <message>
        <source>其他宠物</source>
        <translation>Inny pacjent</translation>
    </message>
</context>
<context>
    <name>SelectSexDialog</name>
    <message>
        <source>雄  性</source>
        <translation>Samiec</translation>
    </message>
    <message>
        <source>雌  性</source>
        <translation>Samica</translation>
    </message>
    <message>
        <source>中  性</source>
        <translation>Kastrowany</translation>
    </message>
    <message>
        <source>未  知</source>
        <translation>Nieznane</translation>
    </message>
</context>
<context>
    <name>SelectSpeciesDialog</name>
    <message>
        <source>取 消 检 测</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>SelectSwatchTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Osocze</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Surowica</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Krew pełna</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Krew pełna</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Surowica</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Osocze</translation>
    </message>
</context>
<context>
    <name>SelectTestModeDialog</name>
    <message>
        <source>标准检测</source>
        <translation>Badanie standardowe</translation>
    </message>
    <message>
        <source>快速检测</source>
        <translation>Badanie szybkie</translation>
    </message>
</context>
<context>
    <name>SelectTestsDialog</name>
    <message>
        <source>下 一 步</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprz. str.</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Nast. str.</translation>
    </message>
    <message>
        <source>请任意选择两个项目:</source>
        <translation>Wybierz dwa badania:</translation>
    </message>
    <message>
        <source>请任意选择三个项目:</source>
        <translation>Wybierz trzy badania:</translation>
    </message>
    <message>
        <source>确定检测%1 %2</source>
        <translation>Zbadać %1 i %2?</translation>
    </message>
    <message>
        <source>确定检测%1 %2 %3</source>
        <translation>Zbadać %1, %2 i %3?</translation>
    </message>
    <message>
        <source>请选择两个项目!</source>
        <translation>Wybierz dwa badania!</translation>
    </message>
    <message>
        <source>请选择三个项目!</source>
        <translation>Wybierz trzy badania!</translation>
    </message>
</context>
<context>
    <name>ServiceContact</name>
    <message>
        <source>请联系当地经销商</source>
        <translation>Skontaktuj się z lokalnym dystrybutorem</translation>
    </message>
    <message>
        <source>或%1</source>
        <translation>lub %1</translation>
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
        <translation>*Lecznica:</translation>
    </message>
    <message>
        <source>*手机号：</source>
        <translation>*Komórka:</translation>
    </message>
    <message>
        <source>*经销商公司名：</source>
        <translation>*Dystrybutor:</translation>
    </message>
    <message>
        <source>提 交</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>请准确填写经销商公司名称，无经销商请填写“无”</source>
        <translation>Podaj dokładną nazwę dystrybutora lub „Brak”, jeśli go nie ma</translation>
    </message>
    <message>
        <source>请确认信息无误，以便货物正确送达</source>
        <translation>Sprawdź dane, aby towar dotarł poprawnie</translation>
    </message>
    <message>
        <source>请输入信息！</source>
        <translation>Wpisz dane!</translation>
    </message>
</context>
<context>
    <name>SetDebugDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>SettingUserInfoDialog</name>
    <message>
        <source>开启权限管理</source>
        <translation>Włącz uprawnienia</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>编辑账户</source>
        <translation>Edytuj konta</translation>
    </message>
    <message>
        <source>开启“账户管理”将开启设备登录权限功能，确认开启？</source>
        <translation>Zarządzanie kontami wymaga logowania na tym urządzeniu. Włączyć?</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Błąd zapisu. Sprawdź i spróbuj ponownie!</translation>
    </message>
    <message>
        <source>开启成功，重启后生效</source>
        <translation>Włączono; obowiązuje po ponownym uruchomieniu</translation>
    </message>
    <message>
        <source>关闭成功，重启后生效</source>
        <translation>Wyłączono; obowiązuje po ponownym uruchomieniu</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Hasło administratora</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Błędne hasło</translation>
    </message>
</context>
<context>
    <name>ShowLongPictureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>普通用户</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>请选择有效数据后重试！</source>
        <translation>Wybierz prawidłowy wpis i spróbuj ponownie!</translation>
    </message>
    <message>
        <source>确认删除当前行</source>
        <translation>Usunąć zaznaczony wiersz?</translation>
    </message>
</context>
<context>
    <name>ShutDownDialog</name>
    <message>
        <source>请关闭电源</source>
        <translation>Wyłącz zasilanie</translation>
    </message>
</context>
<context>
    <name>SingleUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>SoundSetDialog</name>
    <message>
        <source>静音</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Sygnał</translation>
    </message>
</context>
<context>
    <name>SpecialUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>SpeciesAddDialog</name>
    <message>
        <source>猫</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Koń</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Krowa mleczna</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Bydło</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Królik</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Słoń</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Koza</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Małpa</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Owca</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Świnia</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Szczur</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>请输入新增种类名称</source>
        <translation>Wpisz nazwę nowego gatunku</translation>
    </message>
    <message>
        <source>已有&apos;%1&apos;种类</source>
        <translation>Gatunek &apos;%1&apos; już istnieje</translation>
    </message>
    <message>
        <source>请输入新增种类:</source>
        <translation>Nowy gatunek:</translation>
    </message>
</context>
<context>
    <name>SpeciesDelDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>只有一种种类，不能删除</source>
        <translation>Jest tylko jeden gatunek; nie można go usunąć</translation>
    </message>
    <message>
        <source>确定删除&apos;%1&apos;种类</source>
        <translation>Usunąć gatunek &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>SpeciesSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>增加种类</source>
        <translation>Dodaj gatunek</translation>
    </message>
    <message>
        <source>删除种类</source>
        <translation>Usuń gatunek</translation>
    </message>
    <message>
        <source>恢复出厂值</source>
        <translation>Wartości fabryczne</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Zakresy referencyjne</translation>
    </message>
    <message>
        <source>常用种类</source>
        <translation>Częste gatunki</translation>
    </message>
    <message>
        <source>恢复出厂设置将重置所有种类</source>
        <translation>Przywrócenie ustawień fabrycznych resetuje wszystkie gatunki</translation>
    </message>
    <message>
        <source>恢复中</source>
        <translation>Przywracanie</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Przywrócono</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Błąd przywracania</translation>
    </message>
</context>
<context>
    <name>SqliteInterface</name>
    <message>
        <source>演示盘片</source>
        <translation>Dysk demonstracyjny</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Profil przedznieczuleniowy</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Profil stanów nagłych</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Profil kontrolny zdrowia</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Elektrolity</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Profil wątrobowo-nerkowy</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Profil wątrobowy</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Profil nerkowy</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Profil przedznieczuleniowy Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Profil kontrolny (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Profil dużych zwierząt</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Profil amoniaku</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Profil ptaków i gadów</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>Profil GLU, lipidy i HCY</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Profil trzustkowy</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Profil gazometrii</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Profil cukrzycowy</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Profil nerkowy</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>Profil koński</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Elektrolity (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Profil kontrolny zdrowia Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>Profil kwasów żółciowych</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Profil kompleksowy (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Profil kompleksowy (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Profil zapalny psa</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Profil krzepnięcia (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Profil zapalny kota</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Profil zapalny</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Profil kompleksowy (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Profil kompleksowy (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Stany nagłe (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Profil wątrobowy (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Profil nerkowy (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Przedznieczuleniowy Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Profil koński (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Elektrolity (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Profil kompleksowy (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Kontrolny Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Kontrolny zdrowia (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Profil cukrzycowy (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Ptaki i gady (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Duże zwierzęta (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Zapalny psa (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Zapalny kota (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Profil krzepnięcia (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Wątroba i nerki (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Profil zapalny (6+2)</translation>
    </message>
    <message>
        <source>大综合检查盘片(25+7)</source>
        <translation>Duży profil kompleksowy (25+7)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Kontrolny zdrowia (13+4)</translation>
    </message>
    <message>
        <source>手术前检测盘片(7+3)</source>
        <translation>Przedznieczuleniowy (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Przedznieczuleniowy Plus (9+2)</translation>
    </message>
</context>
<context>
    <name>StartupFault</name>
    <message>
        <source>故障码：%1</source>
        <translation>Kod błędu: %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Skontaktuj się z lokalnym dystrybutorem</translation>
    </message>
    <message>
        <source>或</source>
        <translation>lub</translation>
    </message>
    <message>
        <source>温馨提示：</source>
        <translation>Uwaga:</translation>
    </message>
    <message>
        <source>检测到当前环境温度低于15℃，建议在15℃以上使用仪器，以保证控制系统的正常工作。请点击是以继续操作。</source>
        <translation>Temperatura otoczenia jest niższa niż 15℃. Używaj urządzenia powyżej 15℃, aby układ sterowania działał prawidłowo. Naciśnij Tak, aby kontynuować.</translation>
    </message>
</context>
<context>
    <name>SystemSettingDialog</name>
    <message>
        <source>生化设备信息</source>
        <translation>Info biochemia</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>通  讯</source>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <source>声音设置</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>波特率设置</source>
        <translation>Szybkość transmisji</translation>
    </message>
    <message>
        <source> 报告单 </source>
        <translation> Raport </translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Rodzaj próbki</translation>
    </message>
    <message>
        <source>恢复参数</source>
        <translation>Przywróć parametry</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Baza danych</translation>
    </message>
    <message>
        <source>操作设置</source>
        <translation>Obsługa</translation>
    </message>
    <message>
        <source>调  试</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Reset fabryczny</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>Ustawienia LIS</translation>
    </message>
    <message>
        <source>定标修改</source>
        <translation>Edycja kalibracji</translation>
    </message>
    <message>
        <source>更新定标</source>
        <translation>Wczytaj kalibrację</translation>
    </message>
    <message>
        <source>触摸屏校准</source>
        <translation>Kalibracja ekranu</translation>
    </message>
    <message>
        <source>免疫设备信息</source>
        <translation>Info immunologia</translation>
    </message>
    <message>
        <source>试剂价格</source>
        <translation>Ceny odczynników</translation>
    </message>
    <message>
        <source>局域网设置</source>
        <translation>Ustawienia LAN</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>将恢复至出厂设置，是否恢复</source>
        <translation>Zostaną przywrócone ustawienia fabryczne. Kontynuować?</translation>
    </message>
    <message>
        <source>参数将恢复至出厂，是否恢复</source>
        <translation>Parametry wrócą do wartości fabrycznych. Kontynuować?</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Włóż pamięć USB</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>Nie znaleziono pliku kalibracji</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>文件解析失败</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Błąd aktualizacji</translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Rozpocząć kalibrację ekranu dotykowego?</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>电机转速异常</source>
        <translation>Nieprawidłowa prędkość rotora</translation>
    </message>
    <message>
        <source>请关机重启仪器后，使用新盘片重新检测。</source>
        <translation>Wyłącz i włącz analizator, a następnie powtórz badanie z nowym dyskiem.</translation>
    </message>
    <message>
        <source>光学窗口脏污</source>
        <translation>Zabrudzone okno optyczne</translation>
    </message>
    <message>
        <source>软件运行异常</source>
        <translation>Błąd oprogramowania podczas badania</translation>
    </message>
    <message>
        <source>血样量不足，或微小凝块堵塞通道</source>
        <translation>Za mało krwi lub małe skrzepy blokują kanał</translation>
    </message>
    <message>
        <source>请确认加样量充足、样本无凝块后，使用新盘片重新检测。</source>
        <translation>Upewnij się, że próbki jest dość i nie ma skrzepów, a następnie powtórz badanie z nowym dyskiem.</translation>
    </message>
    <message>
        <source>样本与稀释液加反，或两者加样量不足</source>
        <translation>Zamieniono próbkę i rozcieńczalnik lub jest ich za mało</translation>
    </message>
    <message>
        <source>请按说明书加入样本和稀释液后，使用新盘片重新检测。</source>
        <translation>Dodaj próbkę i rozcieńczalnik zgodnie z instrukcją, a następnie powtórz badanie z nowym dyskiem.</translation>
    </message>
    <message>
        <source>稀释液量不足</source>
        <translation>Za mało rozcieńczalnika</translation>
    </message>
    <message>
        <source>请加入足量稀释液后，使用新盘片重新检测。</source>
        <translation>Dodaj wystarczająco rozcieńczalnika, a następnie powtórz badanie z nowym dyskiem.</translation>
    </message>
    <message>
        <source>盘片异常</source>
        <translation>Nieprawidłowy dysk</translation>
    </message>
    <message>
        <source>样本严重溶血</source>
        <translation>Próbka silnie zhemolizowana</translation>
    </message>
    <message>
        <source>请重新采集样本后，使用新盘片重新检测。</source>
        <translation>Pobierz nową próbkę, a następnie powtórz badanie z nowym dyskiem.</translation>
    </message>
    <message>
        <source>光源故障</source>
        <translation>Awaria źródła światła</translation>
    </message>
    <message>
        <source>样本严重脂血</source>
        <translation>Próbka silnie lipemiczna</translation>
    </message>
    <message>
        <source>样本凝集或红细胞压积过高，堵塞通道</source>
        <translation>Skrzepnięta próbka lub wysoki hematokryt blokują kanał</translation>
    </message>
    <message>
        <source>请重新采集抗凝样本，或离心后取血浆，使用新盘片重新检测。</source>
        <translation>Pobierz nową próbkę z antykoagulantem lub odwiruj i użyj osocza, a następnie powtórz badanie z nowym dyskiem.</translation>
    </message>
    <message>
        <source>盘片异常，疑似运输或储存温度超出2-8℃</source>
        <translation>Nieprawidłowy dysk: przechowywany lub transportowany poza 2-8 °C?</translation>
    </message>
    <message>
        <source>请使用2-8℃储存的新盘片重新检测。</source>
        <translation>Powtórz badanie z nowym dyskiem przechowywanym w 2-8 °C.</translation>
    </message>
    <message>
        <source>稀释液过多</source>
        <translation>Za dużo rozcieńczalnika</translation>
    </message>
    <message>
        <source>请按说明书加入定量稀释液后，使用新盘片重新检测。</source>
        <translation>Dodaj odmierzoną ilość rozcieńczalnika zgodnie z instrukcją, a następnie powtórz badanie z nowym dyskiem.</translation>
    </message>
    <message>
        <source>样本异常，干扰氨测试</source>
        <translation>Nieprawidłowość próbki zakłóca test amoniaku</translation>
    </message>
    <message>
        <source>全盘数值异常，疑似样本稀释超过1:1</source>
        <translation>Nieprawidłowe wartości na całym dysku: próbka rozcieńczona bardziej niż 1:1?</translation>
    </message>
    <message>
        <source>请使用未经稀释的样本，以新盘片重新检测。</source>
        <translation>Użyj nierozcieńczonej próbki i powtórz badanie z nowym dyskiem.</translation>
    </message>
    <message>
        <source>软件异常</source>
        <translation>Błąd oprogramowania</translation>
    </message>
    <message>
        <source>检测数据异常</source>
        <translation>Nieprawidłowe dane badania</translation>
    </message>
    <message>
        <source>温度异常</source>
        <translation>Nieprawidłowa temperatura</translation>
    </message>
    <message>
        <source>请在15℃以上的环境中使用仪器，待温度稳定后使用新盘片重新检测。</source>
        <translation>Używaj analizatora powyżej 15 °C; gdy temperatura się ustabilizuje, powtórz badanie z nowym dyskiem.</translation>
    </message>
    <message>
        <source>未检测到盘片</source>
        <translation>Nie wykryto dysku</translation>
    </message>
    <message>
        <source>请放入盘片后重新检测。</source>
        <translation>Włóż dysk i powtórz badanie.</translation>
    </message>
    <message>
        <source>检测异常中止</source>
        <translation>Badanie przerwane nieprawidłowo</translation>
    </message>
    <message>
        <source>检测已取消</source>
        <translation>Badanie anulowane</translation>
    </message>
    <message>
        <source>本次检测已取消，已使用的盘片不能再次检测。</source>
        <translation>To badanie anulowano. Użytego dysku nie można zbadać ponownie.</translation>
    </message>
    <message>
        <source>每月保养提醒</source>
        <translation>Comiesięczna konserwacja</translation>
    </message>
    <message>
        <source>请用清洁海绵擦拭光学窗口和仓门，以保证检测结果准确。</source>
        <translation>Przetrzyj okno optyczne i szufladę gąbką czyszczącą, aby wyniki były dokładne.</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Kod błędu: %1</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测。</source>
        <translation>Powtórz badanie z nowym dyskiem.</translation>
    </message>
    <message>
        <source>故障重复出现，请联系售后服务。</source>
        <translation>Błąd wystąpił ponownie. Skontaktuj się z serwisem.</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Badanie nieudane</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测，如故障仍然出现，请联系售后服务。</source>
        <translation>Powtórz badanie z nowym dyskiem. Jeśli błąd się powtórzy, skontaktuj się z serwisem.</translation>
    </message>
    <message>
        <source>请联系售后服务。</source>
        <translation>Skontaktuj się z serwisem.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Tak</translation>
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
        <translation>Kalibracja ekranu</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>触摸存在偏移，请重新校准！</source>
        <translation>Dotyk jest przesunięty. Skalibruj ponownie!</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Rozpocząć kalibrację ekranu?</translation>
    </message>
</context>
<context>
    <name>TsCalibrateDialog</name>
    <message>
        <source>请等待......</source>
        <translation>Proszę czekać......</translation>
    </message>
    <message>
        <source>放开后继续</source>
        <translation>Puść, aby kontynuować</translation>
    </message>
    <message>
        <source>校准失败，请重新点取红色方块</source>
        <translation>Kalibracja nieudana. Dotknij ponownie czerwonego kwadratu</translation>
    </message>
    <message>
        <source>点取红色方块</source>
        <translation>Dotknij czerwonego kwadratu</translation>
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
        <translation>Wstecz</translation>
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
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>UnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>所有项目</source>
        <translation>Wszystkie badania</translation>
    </message>
    <message>
        <source>特殊项目</source>
        <translation>Badania specjalne</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>数据线</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>网  络</source>
        <translation>Chmura</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>LIS</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>Hub LAN</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Wysyłanie zakończone!</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Brak podłączonego kabla danych!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Skonfiguruj sieć na stronie komunikacji</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Brak połączenia z siecią docelową!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Przekroczono czas wysyłania!</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>请输入1~10位字符</source>
        <translation>Wpisz od 1 do 10 znaków</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>Wpisz od 1 do 10 cyfr</translation>
    </message>
    <message>
        <source>管理员账户</source>
        <translation>Konto administratora</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>Konto nie może być puste. Sprawdź i spróbuj ponownie!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>Hasło nie może być puste. Sprawdź i spróbuj ponownie!</translation>
    </message>
    <message>
        <source>两次输入的密码不一致，请确认后重试！</source>
        <translation>Hasła się różnią. Sprawdź i spróbuj ponownie!</translation>
    </message>
    <message>
        <source>该账户已存在，请确认后重试！</source>
        <translation>To konto już istnieje. Sprawdź i spróbuj ponownie!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Błąd zapisu. Sprawdź i spróbuj ponownie!</translation>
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
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>Od 1 do 10 cyfr</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>Konto nie może być puste, sprawdź!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>Hasło nie może być puste, sprawdź!</translation>
    </message>
    <message>
        <source>账户和密码不匹配，请确认后重试！</source>
        <translation>Konto i hasło nie pasują, sprawdź!</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Hasło administratora</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Błędne hasło</translation>
    </message>
</context>
<context>
    <name>VXLWiFiButton</name>
    <message>
        <source>已连接</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Czekaj</translation>
    </message>
    <message>
        <source>安全</source>
        <translation>Zabezpieczona</translation>
    </message>
    <message>
        <source>开放</source>
        <translation>Otwarta</translation>
    </message>
</context>
<context>
    <name>VX_HttpServerModule</name>
    <message>
        <source>血清</source>
        <translation>Surowica</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Osocze</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Krew pełna</translation>
    </message>
</context>
<context>
    <name>WiFiConfigureDialog</name>
    <message>
        <source>没有连接网络</source>
        <translation>Brak połączenia z siecią</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>搜 索</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>密码错误!请重新连接!</source>
        <translation>Błędne hasło! Połącz ponownie!</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Połączono z serwerem</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Utracono połączenie sieciowe</translation>
    </message>
    <message>
        <source>未搜索到无线网络</source>
        <translation>Nie znaleziono sieci Wi-Fi</translation>
    </message>
</context>
<context>
    <name>WiFiPasswordDialog</name>
    <message>
        <source>删除网络</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Wpisz hasło</translation>
    </message>
</context>
<context>
    <name>myMessageBox</name>
    <message>
        <source>是</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>myMessageBoxtwo</name>
    <message>
        <source>是</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>netlisDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Połącz</translation>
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
        <translation>IP urządzenia:</translation>
    </message>
    <message>
        <source>目标IP:</source>
        <translation>IP docelowe:</translation>
    </message>
    <message>
        <source>目标端口号:</source>
        <translation>Port docelowy:</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>Automatyczne IP</translation>
    </message>
    <message>
        <source>请稍候</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>设备未检测到可用IP</source>
        <translation>Urządzenie nie znalazło dostępnego IP</translation>
    </message>
    <message>
        <source>请输入端口号!</source>
        <translation>Wpisz numer portu!</translation>
    </message>
    <message>
        <source>请输入目标IP地址!</source>
        <translation>Wpisz docelowy adres IP!</translation>
    </message>
    <message>
        <source>设备IP格式不正确!</source>
        <translation>Nieprawidłowy format IP urządzenia!</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>成功连接至目标地址！</source>
        <translation>Połączono z adresem docelowym!</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>未连接至目标地址！ </source>
        <translation>Brak połączenia z adresem docelowym! </translation>
    </message>
    <message>
        <source>有线网络已关闭：无线网络已连接</source>
        <translation>Port przewodowy wyłączony: sieć przez Wi-Fi</translation>
    </message>
</context>
<context>
    <name>netsetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Wstecz</translation>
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
        <translation>Wysyłanie zakończone!</translation>
    </message>
</context>
<context>
    <name>queryDialog</name>
    <message>
        <source>病  历  号：</source>
        <translation>Nr karty:</translation>
    </message>
</context>
<context>
    <name>testLanguageCustomDialog</name>
    <message>
        <source>英文</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chiński</translation>
    </message>
</context>
<context>
    <name>updateInterface</name>
    <message>
        <source>更新说明</source>
        <translation>Informacje o wersji</translation>
    </message>
</context>
</TS>
