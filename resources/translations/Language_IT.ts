<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>A4Page</name>
    <message>
        <source>打印中</source>
        <translation>Stampa in corso</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>英式单位</source>
        <translation>Unità convenzionali</translation>
    </message>
    <message>
        <source>国际单位</source>
        <translation>Unità SI</translation>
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
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>BunSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>系数:</source>
        <translation>Fattore:</translation>
    </message>
    <message>
        <source>系数无效，请重新输入</source>
        <translation>Fattore non valido, reinserire</translation>
    </message>
    <message>
        <source>如果修改定标系数</source>
        <translation>Se si modificano i fattori di calibrazione,</translation>
    </message>
    <message>
        <source>需要重新做质控检测</source>
        <translation>occorre ripetere i controlli CQ</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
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
        <translation>Annullamento analisi, attendere</translation>
    </message>
</context>
<context>
    <name>CheckCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Stampa pagina di prova</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Nome della clinica</translation>
    </message>
    <message>
        <source>种类设置</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>单  位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>项目语言</source>
        <translation>Lingua dei test</translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Stampa in corso</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Nessuna stampante esterna trovata</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Ricollegare il cavo della stampante</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Carta esaurita, sostituire il rotolo</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>是否提交补盘申请？</source>
        <translation>Richiedere un disco sostitutivo?</translation>
    </message>
    <message>
        <source>提交中</source>
        <translation>Invio in corso</translation>
    </message>
    <message>
        <source>提交成功！</source>
        <translation>Inviato!</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Annullare l&apos;analisi? Il disco non sarà più utilizzabile!</translation>
    </message>
    <message>
        <source>请联系当地经销商申请补盘。</source>
        <translation>Richiedere un disco sostitutivo al distributore locale.</translation>
    </message>
    <message>
        <source>请联系</source>
        <translation>Contattare </translation>
    </message>
    <message>
        <source>或当地经销商申请补盘。</source>
        <translation> o il distributore locale per un disco sostitutivo.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>Il dispositivo è offline e non può inviare. Richiedere un disco sostitutivo al distributore locale e collegarsi in [Impostazioni]-[Comunicazione] per inviare la prossima volta.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系%1或当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>Il dispositivo è offline e non può inviare. Richiedere un disco sostitutivo a %1 o al distributore locale e collegarsi in [Impostazioni]-[Comunicazione] per inviare la prossima volta.</translation>
    </message>
    <message>
        <source>未提交成功，请联系当地经销商申请补盘。</source>
        <translation>Invio non riuscito. Richiedere un disco sostitutivo al distributore locale.</translation>
    </message>
    <message>
        <source>未提交成功，请联系</source>
        <translation>Invio non riuscito. Contattare </translation>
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
        <translation>Successiva</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>宠物种类:</source>
        <translation>Specie:</translation>
    </message>
    <message>
        <source>宠物昵称:</source>
        <translation>Paziente:</translation>
    </message>
    <message>
        <source>病历号:</source>
        <translation>N.:</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Campione:</translation>
    </message>
    <message>
        <source>宠物性别:</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <source>宠物年龄:</source>
        <translation>Età:</translation>
    </message>
    <message>
        <source>检测时间:</source>
        <translation>Analizzato:</translation>
    </message>
    <message>
        <source>样本状态:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Esame</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>↑↓</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Val. rif.</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Codice errore: %1</translation>
    </message>
    <message>
        <source>备注：样本混匀不充分，结果仅供参考</source>
        <translation>Nota: campione non ben miscelato; risultati solo indicativi</translation>
    </message>
    <message>
        <source>备注：检测过程中温度异常，结果仅供参考</source>
        <translation>Nota: temperatura anomala durante l&apos;analisi; risultati solo indicativi</translation>
    </message>
    <message>
        <source>样本是否使用EDTA抗凝管采集？</source>
        <translation>Il campione è stato prelevato in provetta EDTA?</translation>
    </message>
    <message>
        <source>备注：EDTA抗凝样本，结果仅供参考</source>
        <translation>Nota: campione EDTA; risultati solo indicativi</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Estrarre il disco</translation>
    </message>
</context>
<context>
    <name>ChkTypeSelectDialog</name>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Preanestesia (7+3)</translation>
    </message>
    <message>
        <source>电解质内部检测盘片</source>
        <translation>Disco elettroliti interno</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Nessun record trovato!</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>导  出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>删  除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Inserire una chiavetta USB</translation>
    </message>
    <message>
        <source>文件已经存在，是否替换现有文件</source>
        <translation>Il file esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>确定删除?</source>
        <translation>Eliminare?</translation>
    </message>
    <message>
        <source>删除后无法恢复</source>
        <translation>Operazione irreversibile</translation>
    </message>
    <message>
        <source>设备将会重启</source>
        <translation>Il dispositivo verrà riavviato</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Eliminato</translation>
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
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>DateTimeSelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Inizio:</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>自动同步</source>
        <translation>Sincr. auto</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Ora:</translation>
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
        <translation>Data e ora di sistema errate. Impostare data e ora correnti.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Salvato!</translation>
    </message>
</context>
<context>
    <name>DebugAgingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aggiorna</translation>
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
        <translation>Ultima sincr. server: %1</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>N. dispositivo:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configurare la rete nella pagina Comunicazione</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>Il file di aggiornamento non è ancora scaricato. Aggiornare più tardi.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>Versione già aggiornata!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Rete disconnessa. Ricollegarsi.</translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>Nuova versione disponibile, aggiornare</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Aggiornamento riuscito!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Senza accettare l&apos;informativa privacy i risultati non possono essere inviati al server. Accettare?</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Caricamento non riuscito!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Caricamento riuscito!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tempo di caricamento scaduto!</translation>
    </message>
</context>
<context>
    <name>DialogRebootTip</name>
    <message>
        <source>取 消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>您已开机超过24小时,设备将在倒计时结束后自动重启。如不想重启，请及时点击取消</source>
        <translation>L&apos;analizzatore è acceso da oltre 24 ore e si riavvierà al termine del conto alla rovescia. Per evitarlo, premere Annulla.</translation>
    </message>
    <message>
        <source>倒计时:%1</source>
        <translation>Conto alla rovescia: %1</translation>
    </message>
</context>
<context>
    <name>DiscCodeDialog</name>
    <message>
        <source>建议使用抗凝血浆、血清
溶血样本可能导致异常结果</source>
        <translation>Si consiglia plasma anticoagulato o siero
Campioni emolizzati possono falsare i risultati</translation>
    </message>
    <message>
        <source>建议使用肝素锂抗凝管采血
采血后立即检测
无需添加稀释液
请勿使用溶血样本</source>
        <translation>Prelevare in provette al litio-eparina
Analizzare subito dopo il prelievo
Nessun diluente necessario
Non usare campioni emolizzati</translation>
    </message>
    <message>
        <source>样本：请使用血浆或血清
样本加样量：100uL
样本制备完成后请立即检测</source>
        <translation>Campione: plasma o siero
Volume: 100uL
Analizzare appena il campione è pronto</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>请扫描盘片信息</source>
        <translation>Scansionare il codice del disco</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Codice errore: 0212</translation>
    </message>
    <message>
        <source>盘片已过期,请更换盘片</source>
        <translation>Il disco è scaduto. Usare un altro disco.</translation>
    </message>
    <message>
        <source>当前软件版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成软件升级。</source>
        <translation>Il software non è aggiornato. Aggiornarlo in Impostazioni → Info dispositivo.</translation>
    </message>
    <message>
        <source>演示二维码无法使用，请重新扫描</source>
        <translation>Un codice dimostrativo non è utilizzabile. Scansionare di nuovo.</translation>
    </message>
    <message>
        <source>请扫描铝箔袋上二维码</source>
        <translation>Scansionare il codice sulla busta di alluminio</translation>
    </message>
    <message>
        <source>盘片二维码已使用过,请勿重复扫描</source>
        <translation>Questo codice disco è già stato usato. Non scansionarlo di nuovo.</translation>
    </message>
    <message>
        <source>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</source>
        <translation>L&apos;hardware 1 non è aggiornato. Aggiornarlo in Impostazioni → Info dispositivo.</translation>
    </message>
    <message>
        <source>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</source>
        <translation>L&apos;hardware 2 non è aggiornato. Aggiornarlo in Impostazioni → Info dispositivo.</translation>
    </message>
    <message>
        <source>首次使用“凝血四项检测盘片”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Prima del primo disco coagulazione a 4 parametri, regolare il dispositivo con il disco di regolazione a secondo le sue istruzioni.</translation>
    </message>
    <message>
        <source>首次使用“凝血检查盘片(4)”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Prima del primo disco coagulazione (4), regolare il dispositivo con il disco di regolazione a secondo le sue istruzioni.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Codice non valido. Scansionare di nuovo.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;?</source>
        <translation>Analizzare &quot;%1&quot;?</translation>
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
        <translation>Simboli</translation>
    </message>
</context>
<context>
    <name>ErrInfoDialog</name>
    <message>
        <source>错误码:</source>
        <translation>Codice:</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Spiegazione</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>N. cartella</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Paziente</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Castrato</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>第 一 步</source>
        <translation>Passo 1</translation>
    </message>
    <message>
        <source>第 二 步</source>
        <translation>Passo 2</translation>
    </message>
    <message>
        <source>第 三 步</source>
        <translation>Passo 3</translation>
    </message>
</context>
<context>
    <name>ImmCardCheck</name>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>La card è stata incubata fuori dall&apos;analizzatore a 37 °C per 15 minuti?
(Rispettare rigorosamente questo tempo, altrimenti l&apos;analisi può non riuscire.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>La card è stata incubata fuori dall&apos;analizzatore a 37 °C per 10 minuti?
(Rispettare rigorosamente questo tempo, altrimenti l&apos;analisi può non riuscire.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>La card è stata incubata a temperatura ambiente per 10 minuti dopo l&apos;aggiunta del campione?
(Rispettare rigorosamente questo tempo, altrimenti l&apos;analisi può non riuscire.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>La card è stata incubata a temperatura ambiente per 15 minuti dopo l&apos;aggiunta del campione?
(Rispettare rigorosamente questo tempo, altrimenti l&apos;analisi può non riuscire.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测
再室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Al riparo dalla luce, diluente incubato 5 min, campione aggiunto,
poi incubato 10 minuti a temperatura ambiente?
(Rispettare rigorosamente questo tempo, altrimenti l&apos;analisi può non riuscire.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外孵育%1分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>La card è stata incubata fuori dall&apos;analizzatore per %1 minuti?
(Rispettare rigorosamente questo tempo, altrimenti l&apos;analisi può non riuscire.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Al riparo dalla luce, diluente incubato 5 min prima di aggiungere il campione?
(Rispettare rigorosamente questo tempo, altrimenti l&apos;analisi può non riuscire.)</translation>
    </message>
    <message>
        <source>犬C-反应蛋白</source>
        <translation>Proteina C reattiva canina</translation>
    </message>
    <message>
        <source>猫血清淀粉样蛋白A</source>
        <translation>Amiloide A sierica felina</translation>
    </message>
    <message>
        <source>犬瘟热病毒抗体</source>
        <translation>Anticorpi anti-virus del cimurro</translation>
    </message>
    <message>
        <source>犬细小病毒抗体</source>
        <translation>Anticorpi anti-parvovirus canino</translation>
    </message>
    <message>
        <source>猫瘟热病毒抗体</source>
        <translation>Anticorpi anti-virus della panleucopenia felina</translation>
    </message>
    <message>
        <source>猫疱疹病毒抗体</source>
        <translation>Anticorpi anti-herpesvirus felino</translation>
    </message>
    <message>
        <source>猫杯状病毒抗体</source>
        <translation>Anticorpi anti-calicivirus felino</translation>
    </message>
    <message>
        <source>犬细小病毒</source>
        <translation>Parvovirus canino</translation>
    </message>
    <message>
        <source>犬瘟热病毒</source>
        <translation>Virus del cimurro</translation>
    </message>
    <message>
        <source>犬冠状病毒</source>
        <translation>Coronavirus canino</translation>
    </message>
    <message>
        <source>犬孕酮</source>
        <translation>Progesterone canino</translation>
    </message>
    <message>
        <source>猫胰腺特异性脂肪酶</source>
        <translation>Lipasi pancreatica specifica felina</translation>
    </message>
    <message>
        <source>犬胰腺特异性脂肪酶</source>
        <translation>Lipasi pancreatica specifica canina</translation>
    </message>
    <message>
        <source>猫冠状病毒</source>
        <translation>Coronavirus felino</translation>
    </message>
    <message>
        <source>猫疱疹病毒</source>
        <translation>Herpesvirus felino</translation>
    </message>
    <message>
        <source>猫瘟热病毒</source>
        <translation>Virus della panleucopenia felina</translation>
    </message>
    <message>
        <source>犬总甲状腺素</source>
        <translation>Tiroxina totale canina</translation>
    </message>
    <message>
        <source>犬B型脑钠肽前体</source>
        <translation>NT-proBNP canino</translation>
    </message>
    <message>
        <source>猫B型脑钠肽前体</source>
        <translation>NT-proBNP felino</translation>
    </message>
    <message>
        <source>皮质醇</source>
        <translation>Cortisolo</translation>
    </message>
    <message>
        <source>对称二甲基精氨酸</source>
        <translation>Dimetilarginina simmetrica</translation>
    </message>
    <message>
        <source>猫白血病抗原</source>
        <translation>Antigene del virus della leucemia felina</translation>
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
        <translation>Annullamento analisi, attendere</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Annullare l&apos;analisi? Dopo la conferma la card non sarà più utilizzabile!</translation>
    </message>
</context>
<context>
    <name>ImmCheckResultDialog</name>
    <message>
        <source>0401 通讯故障</source>
        <translation>0401 Errore di comunicazione</translation>
    </message>
    <message>
        <source>0402 通讯线已断开，请重新连接</source>
        <translation>0402 Cavo scollegato, ricollegarlo</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Specie: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Paziente: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Proprietario: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>N. cartella: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Sesso: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Età: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Tipo di campione: %1</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Lotto card: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Esame</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretazione</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Interpretazione del risultato %1</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Ora referto: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Eseguito da: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Verificato da: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Risultato valido solo per questo campione</translation>
    </message>
    <message>
        <source>是否继续“快速检测”？</source>
        <translation>Continuare con il test rapido?</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Codice errore: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Cavo scollegato, ricollegarlo</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Referto di immunologia</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Specie: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Paziente: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Proprietario: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>N. cartella: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Sesso: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Età: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Tipo di campione: %1</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Lotto card: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Inviato:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Analizzato: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Stampato: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Esame</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Valori di riferimento</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Nota: poiché la diagnosi di ogni caso è complessa e individuale, questa interpretazione è solo indicativa e non costituisce l&apos;unica base per una diagnosi.</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Inviato da:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Eseguito da:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Verificato da:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Nota: risultato valido solo per questo campione</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Infezione lieve</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Infezione moderata</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Infezione grave</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Osservazione</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Infiammazione</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Infezione severa</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Livello anticorpale basso</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Livello anticorpale medio</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Livello anticorpale alto</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Debolmente positivo</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Fortemente positivo</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>Anestro</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>Proestro</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>Estro</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>Diestro</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Elevato</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Normale basso</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Sospetto</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP normale</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Sospetta disfunzione cardiaca, si consigliano ulteriori esami</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Si consigliano ulteriori esami cardiaci</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Disfunzione corticosurrenalica, valutare con altri esami</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Disfunzione corticosurrenalica, valutare con clinica e altri risultati</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Sospetta alterazione renale (approfondire)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Malattia renale probabile</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Rischio infettivo alto (approfondire)</translation>
    </message>
    <message>
        <source>&lt;%1mg/L 正常</source>
        <translation>&lt;%1mg/L Normale</translation>
    </message>
    <message>
        <source>%1-%2mg/L 轻度感染</source>
        <translation>%1-%2mg/L Infezione lieve</translation>
    </message>
    <message>
        <source>%1-%2mg/L 中度感染</source>
        <translation>%1-%2mg/L Infezione moderata</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 重度感染</source>
        <translation>&gt;%1mg/L Infezione grave</translation>
    </message>
    <message>
        <source>%1-%2mg/L 观察期</source>
        <translation>%1-%2mg/L Osservazione</translation>
    </message>
    <message>
        <source>%1-%2mg/L 炎症期</source>
        <translation>%1-%2mg/L Infiammazione</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 严重感染</source>
        <translation>&gt;%1mg/L Infezione severa</translation>
    </message>
    <message>
        <source>&lt;%1IU/L 阴性</source>
        <translation>&lt;%1IU/L Negativo</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平低</source>
        <translation>%1-%2IU/L Livello anticorpale basso</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平中等</source>
        <translation>%1-%2IU/L Livello anticorpale medio</translation>
    </message>
    <message>
        <source>≥%1IU/L 抗体水平高</source>
        <translation>≥%1IU/L Livello anticorpale alto</translation>
    </message>
    <message>
        <source>≤%1ug/mL 阴性</source>
        <translation>≤%1ug/mL Negativo</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 弱阳性</source>
        <translation>&gt;%1ug/mL Debolmente positivo</translation>
    </message>
    <message>
        <source>≥%1ug/mL 阳性</source>
        <translation>≥%1ug/mL Positivo</translation>
    </message>
    <message>
        <source>≥%1ug/mL 强阳性</source>
        <translation>≥%1ug/mL Fortemente positivo</translation>
    </message>
    <message>
        <source>&lt;%1ug/L 正常</source>
        <translation>&lt;%1ug/L Normale</translation>
    </message>
    <message>
        <source>%1-%2ug/L 偏高</source>
        <translation>%1-%2ug/L Elevato</translation>
    </message>
    <message>
        <source>%1-%2ug/L 阳性</source>
        <translation>%1-%2ug/L Positivo</translation>
    </message>
    <message>
        <source>&gt;%1ug/L 强阳性</source>
        <translation>&gt;%1ug/L Fortemente positivo</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 阳性</source>
        <translation>&gt;%1ug/mL Positivo</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 强阳性</source>
        <translation>&gt;%1ug/mL Fortemente positivo</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 乏情期</source>
        <translation>&lt;%1ng/mL Anestro</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 发情前期</source>
        <translation>%1-%2ng/mL Proestro</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 发情期</source>
        <translation>%1-%2ng/mL Estro</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 间情期</source>
        <translation>&gt;%1ng/mL Diestro</translation>
    </message>
    <message>
        <source>&lt;%1nmol/L 低</source>
        <translation>&lt;%1nmol/L Basso</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常偏低</source>
        <translation>%1-%2nmol/L Normale basso</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常</source>
        <translation>%1-%2nmol/L Normale</translation>
    </message>
    <message>
        <source>&gt;%1nmol/L 偏高</source>
        <translation>&gt;%1nmol/L Elevato</translation>
    </message>
    <message>
        <source>&lt;%1pmol/L B型脑钠肽前体浓度正常</source>
        <translation>&lt;%1pmol/L NT-proBNP normale</translation>
    </message>
    <message>
        <source>%1-%2pmol/L 心功能异常 浓度含量较高建议进一步检查</source>
        <translation>%1-%2pmol/L Disfunzione cardiaca, livello alto, si consigliano ulteriori esami</translation>
    </message>
    <message>
        <source>&gt;%1pmol/L 阳性</source>
        <translation>&gt;%1pmol/L Positivo</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 肾上腺皮质功能异常，建议结合其它检查仪器判断</source>
        <translation>&lt;%1ng/mL Disfunzione corticosurrenalica, si consiglia di valutare con altri esami</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 正常</source>
        <translation>%1-%2ng/mL Normale</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断</source>
        <translation>&gt;%1ng/mL Disfunzione corticosurrenalica, si consiglia di valutare con clinica e altri risultati</translation>
    </message>
    <message>
        <source>&lt;%1ug/dL 阴性</source>
        <translation>&lt;%1ug/dL Negativo</translation>
    </message>
    <message>
        <source>%1-%2ug/dL 疑似肾脏异常（建议进一步检查）</source>
        <translation>%1-%2ug/dL Sospetta alterazione renale (si consiglia di approfondire)</translation>
    </message>
    <message>
        <source>&gt;%1ug/dL 患肾脏疾病可能性高</source>
        <translation>&gt;%1ug/dL Malattia renale probabile</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 阴性</source>
        <translation>&lt;%1ng/mL Negativo</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 感染风险高(需进一步检查)</source>
        <translation>%1-%2ng/mL Rischio infettivo alto (approfondire)</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 阳性</source>
        <translation>&gt;%1ng/mL Positivo</translation>
    </message>
    <message>
        <source>请联系当地经销商或%1</source>
        <translation>Contattare il distributore locale o %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Contattare il distributore locale</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Esame: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Risultato: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Interpretazione: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Ora referto: %1</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>请扫描检测卡信息</source>
        <translation>Scansionare il codice della card</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Codice errore: 0212</translation>
    </message>
    <message>
        <source>检测卡已过期,请更换检测卡</source>
        <translation>Card scaduta. Usare un&apos;altra card.</translation>
    </message>
    <message>
        <source>检测卡二维码已使用过,请勿重复扫描</source>
        <translation>Codice della card già usato. Non scansionarlo di nuovo.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Codice non valido. Scansionare di nuovo.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;</source>
        <translation>Analizzare «%1»?</translation>
    </message>
</context>
<context>
    <name>ImmDeviceInfoDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Carica</translation>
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
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>N. dispositivo:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configurare la rete nella pagina Comunicazione</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>Il file di aggiornamento non è ancora scaricato. Aggiornare più tardi.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>Versione già aggiornata!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Rete disconnessa. Ricollegarsi.</translation>
    </message>
    <message>
        <source>免疫硬件发现新版本,请更新</source>
        <translation>Nuova versione hardware immunologia disponibile, aggiornare</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Aggiornamento riuscito!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>Cavo di comunicazione scollegato. Ricollegarlo!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>Errore di comunicazione!</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Caricamento non riuscito!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Caricamento riuscito!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tempo di caricamento scaduto!</translation>
    </message>
</context>
<context>
    <name>ImmFaultBox</name>
    <message>
        <source>故障码：0401</source>
        <translation>Codice errore: 0401</translation>
    </message>
    <message>
        <source>通讯故障</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Codice errore: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Cavo scollegato, ricollegarlo</translation>
    </message>
    <message>
        <source>故障码：0004</source>
        <translation>Codice errore: 0004</translation>
    </message>
    <message>
        <source>请联系当地经销商或</source>
        <translation>Contattare il distributore locale o</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Contattare il distributore locale</translation>
    </message>
    <message>
        <source>故障码：0405</source>
        <translation>Codice errore: 0405</translation>
    </message>
    <message>
        <source>故障码：0406</source>
        <translation>Codice errore: 0406</translation>
    </message>
    <message>
        <source>故障码：0407</source>
        <translation>Codice errore: 0407</translation>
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
        <translation>Avanti</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Apertura cassetto...</translation>
    </message>
    <message>
        <source>请将检测卡放入机器</source>
        <translation>Inserire la card nell&apos;analizzatore</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Chiusura cassetto...</translation>
    </message>
</context>
<context>
    <name>ImmPatientInformationDialog</name>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Annullare l&apos;analisi? Dopo la conferma la card non sarà più utilizzabile!</translation>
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
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Sangue intero</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Siero</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>粪  便</source>
        <translation>Feci</translation>
    </message>
    <message>
        <source>结膜上皮细胞 </source>
        <translation>Cellule congiuntivali</translation>
    </message>
    <message>
        <source>口腔上皮细胞 </source>
        <translation>Cellule orali</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Sangue intero</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Siero</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>粪便</source>
        <translation>Feci</translation>
    </message>
    <message>
        <source>结膜上皮细胞</source>
        <translation>Cellule epiteliali congiuntivali</translation>
    </message>
    <message>
        <source>口腔上皮细胞</source>
        <translation>Cellule epiteliali orali</translation>
    </message>
</context>
<context>
    <name>InHubSettingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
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
        <translation>Avanti</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>请输入质控品批号:</source>
        <translation>Lotto del controllo:</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Annullare l&apos;analisi? Il disco non potrà più essere usato!</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Password errata</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>生化检测</source>
        <translation>Biochimica</translation>
    </message>
    <message>
        <source>免疫检测</source>
        <translation>Immunologia</translation>
    </message>
    <message>
        <source>新品介绍</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>生产老化</source>
        <translation>Rodaggio</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Invecchiamento</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Info errore</translation>
    </message>
    <message>
        <source>故障码:%1</source>
        <translation>Codice errore: %1</translation>
    </message>
    <message>
        <source>免疫设备开机报错</source>
        <translation>Errore di avvio del modulo immunologia </translation>
    </message>
    <message>
        <source>是否退出程序并关机？</source>
        <translation>Uscire e spegnere l&apos;analizzatore?</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>软件发现新版本,请更新</source>
        <translation>Nuova versione software disponibile, aggiornare</translation>
    </message>
    <message>
        <source>硬件1发现新版本,请更新</source>
        <translation>Nuovo firmware scheda principale disponibile, aggiornare</translation>
    </message>
    <message>
        <source>硬件2发现新版本,请更新</source>
        <translation>Nuovo firmware FPGA disponibile, aggiornare</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Software: </translation>
    </message>
    <message>
        <source>硬件1</source>
        <translation>Scheda principale: </translation>
    </message>
    <message>
        <source>硬件2</source>
        <translation>FPGA: </translation>
    </message>
    <message>
        <source>免疫硬件</source>
        <translation>Modulo immunologia: </translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>nuova versione disponibile, aggiornare</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Aggiornamento riuscito!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>Il cavo è scollegato. Ricollegarlo!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>Errore di comunicazione!</translation>
    </message>
    <message>
        <source>扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；</source>
        <translation>Errore dello scanner. Ricollegare lo scanner esterno; per quello integrato riavviare il dispositivo.</translation>
    </message>
    <message>
        <source>故障码：0302</source>
        <translation>Codice errore: 0302</translation>
    </message>
    <message>
        <source>检测进行中，无法做质控</source>
        <translation>Analisi in corso; CQ non possibile</translation>
    </message>
    <message>
        <source>确认进行质控检测？</source>
        <translation>Avviare un&apos;analisi CQ?</translation>
    </message>
    <message>
        <source>如做生化检测请返回主界面</source>
        <translation>Per un&apos;analisi biochimica tornare alla schermata principale</translation>
    </message>
    <message>
        <source>当前硬件版本1不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1升级。</source>
        <translation>Il firmware dell&apos;hardware 1 non è aggiornato. Aggiornarlo in &quot;Impostazioni di sistema&quot; → &quot;Info dispositivo&quot;.</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Carta esaurita, sostituire il rotolo</translation>
    </message>
</context>
<context>
    <name>Net3GConfigureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>连  接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>没有连接网络</source>
        <translation>Nessuna rete connessa</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Connesso al server</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Connessione di rete non riuscita</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Connessione di rete persa</translation>
    </message>
    <message>
        <source>已拨号，未连接至服务器</source>
        <translation>Linea attiva, nessun server</translation>
    </message>
</context>
<context>
    <name>NetworkSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>无线局域网</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>蜂窝网络</source>
        <translation>Rete cellulare</translation>
    </message>
</context>
<context>
    <name>NotStoredBox</name>
    <message>
        <source>结果未保存</source>
        <translation>Risultato non salvato</translation>
    </message>
    <message>
        <source>数据库写入失败</source>
        <translation>Scrittura nel database non riuscita</translation>
    </message>
    <message>
        <source>请打印或抄录本次结果</source>
        <translation>Stampare o annotare questo risultato</translation>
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
        <translation>Il valore non può superare %1</translation>
    </message>
</context>
<context>
    <name>OperateSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>撕蓝膜提示</source>
        <translation>Avviso pellicola</translation>
    </message>
    <message>
        <source>水盒盘提示</source>
        <translation>Avviso vaschetta acqua</translation>
    </message>
    <message>
        <source>样本离心提示</source>
        <translation>Avviso centrifuga</translation>
    </message>
</context>
<context>
    <name>OrganizationCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>医院名称：</source>
        <translation>Clinica:</translation>
    </message>
    <message>
        <source>手机号：</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>经销商公司名：</source>
        <translation>Distributore:</translation>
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
        <translation>Avanti</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Apertura cassetto...</translation>
    </message>
    <message>
        <source>请将盘片放入机器</source>
        <translation>Inserire il disco nel cassetto</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Chiusura cassetto...</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Contattare il distributore locale</translation>
    </message>
    <message>
        <source>或</source>
        <translation>o</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Codice errore: %1</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商。</source>
        <translation>0304 Guasto hardware. Se l&apos;errore si ripete, interrompere l&apos;analisi e contattare il distributore locale.</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商或service@vextal.com。</source>
        <translation>0304 Guasto hardware. Se l&apos;errore si ripete, interrompere l&apos;analisi e contattare il distributore locale o service@vextal.com.</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       REFERTO DI BIOCHIMICA</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Specie: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Paziente: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Proprietario: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>N. cartella: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Sesso: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Età: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Campione: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Lotto disco: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Ora referto: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Eseguito da: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Verificato da: </translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Stampa in corso</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Referto di biochimica</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>Referto CQ</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Specie: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Paziente: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Proprietario: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>N. cartella: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Sesso: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Età: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Campione: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Lotto disco: %1</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Lotto controllo: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Inviato: </translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Analizzato: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Stampato: %1</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Estrarre il disco</translation>
    </message>
</context>
<context>
    <name>OutputSelectDialog</name>
    <message>
        <source>正常</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Infezione lieve</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Infezione moderata</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Infezione grave</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Osservazione</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Infiammazione</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Infezione severa</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Livello anticorpale basso</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Livello anticorpale medio</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Livello anticorpale alto</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Debolmente positivo</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Fortemente positivo</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Elevato</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>Anestro</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>Proestro</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>Estro</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>Diestro</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Normale basso</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打  印</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Invio via cavo</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Invio al cloud</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>Invio al LIS</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>Hub LAN</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Nessuna stampante esterna trovata</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Ricollegare il cavo della stampante</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Carta esaurita, sostituire il rotolo</translation>
    </message>
    <message>
        <source>打印完成</source>
        <translation>Stampa completata</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>Stampare il referto?</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Nessun cavo dati collegato!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Caricamento completato!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configurare la rete nella pagina Comunicazione</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Non connesso alla rete di destinazione!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Non connesso alla rete di destinazione!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tempo di caricamento scaduto!</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Nota: poiché la diagnosi di ogni caso è complessa e individuale, questa interpretazione è solo indicativa e non costituisce l&apos;unica base per una diagnosi.</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Specie: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Paziente: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Proprietario: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>N. cartella: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Sesso: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Età: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Tipo di campione: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Inviato:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Analizzato: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Stampato: %1</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Inviato da:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Eseguito da:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Verificato da:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Nota: risultato valido solo per questo campione</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Esame</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significato clinico</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Lotto disco: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Val. rif.</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretazione</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>备    注：%1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Referto di immunologia</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Lotto card: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Senza accettare l&apos;informativa privacy i risultati non possono essere inviati al server. Accettare?</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>PanelTypeHelpDialog</name>
    <message>
        <source>跳  过</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>上 一 步</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>盘片是否已撕掉蓝色膜?</source>
        <translation>La pellicola blu è stata rimossa dal disco?</translation>
    </message>
    <message>
        <source>释放稀释液</source>
        <translation>Rilasciare il diluente</translation>
    </message>
    <message>
        <source>将盘片平放在桌面上，用拇指按压稀释液按钮，直到听到“咔”的一声，稀释液即被释放。</source>
        <translation>Appoggiare il disco in piano sul tavolo e premere con il pollice il pulsante del diluente fino allo scatto: il diluente viene rilasciato.</translation>
    </message>
    <message>
        <source>加入样本</source>
        <translation>Aggiungere il campione</translation>
    </message>
    <message>
        <source>用移液器吸取样本，垂直插入加样孔，缓慢注入至样本腔加满，不要产生气泡。</source>
        <translation>Aspirare il campione con la pipetta, inserirla in verticale nel foro di carico e riempire lentamente la camera, senza bolle.</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>现用密码:</source>
        <translation>Password attuale:</translation>
    </message>
    <message>
        <source>新密码:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>确认新密码:</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>旧密码验证失败</source>
        <translation>La password attuale è errata</translation>
    </message>
    <message>
        <source>两次输入的新密码不一致，请确认</source>
        <translation>Le nuove password non coincidono</translation>
    </message>
    <message>
        <source>新旧密码不能相同</source>
        <translation>La nuova password deve essere diversa dalla precedente</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>La password non può essere vuota, verificare!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
</context>
<context>
    <name>PatientInformationDialog</name>
    <message>
        <source>上 一 步</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>*宠物种类：</source>
        <translation>*Specie:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Paziente:</translation>
    </message>
    <message>
        <source>*宠物年龄：</source>
        <translation>*Età:</translation>
    </message>
    <message>
        <source>病  历  号：</source>
        <translation>N. cartella:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Proprietario:</translation>
    </message>
    <message>
        <source>宠物性别：</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <source>带 * 为必填选项</source>
        <translation>I campi con * sono obbligatori</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Anni</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mesi</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Castrato</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>请输入宠物年龄</source>
        <translation>Inserire l&apos;età</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Annullare l&apos;analisi? Il disco non sarà più utilizzabile!</translation>
    </message>
</context>
<context>
    <name>PhoneticCfg</name>
    <message>
        <source>请确定已经安装中文字库</source>
        <translation>Verificare che il font cinese sia installato</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>请关闭电源</source>
        <translation>Spegnere l&apos;alimentazione</translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <source>我已阅读并同意《隐私政策》</source>
        <translation>Ho letto e accetto l&apos;informativa privacy</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>ProgressBarSplashScreen</name>
    <message>
        <source>环境温度较低时，系统升温时间会延长。</source>
        <translation>Con ambiente freddo il riscaldamento dura di più.</translation>
    </message>
    <message>
        <source>系统升温中...</source>
        <translation>Riscaldamento...</translation>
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
        <translation>Stato iniziale</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Analisi avviata</translation>
    </message>
    <message>
        <source>暂停检测</source>
        <translation>Analisi in pausa</translation>
    </message>
    <message>
        <source>初始化完毕</source>
        <translation>Inizializzazione completata</translation>
    </message>
    <message>
        <source>混合中</source>
        <translation>Miscelazione</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Analisi in corso</translation>
    </message>
    <message>
        <source>HDL-C混合中</source>
        <translation>Miscelazione HDL-C</translation>
    </message>
    <message>
        <source>HDL-C检测中</source>
        <translation>Misura HDL-C</translation>
    </message>
    <message>
        <source>检测完毕</source>
        <translation>Analisi completata</translation>
    </message>
    <message>
        <source>检测中止</source>
        <translation>Analisi interrotta</translation>
    </message>
    <message>
        <source>iQC出错</source>
        <translation>Errore iQC</translation>
    </message>
    <message>
        <source>电机转速出错</source>
        <translation>Errore velocità motore</translation>
    </message>
    <message>
        <source>温度故障</source>
        <translation>Errore di temperatura</translation>
    </message>
    <message>
        <source>检测出错</source>
        <translation>Errore di analisi</translation>
    </message>
</context>
<context>
    <name>QCChkTypeSelectDialog</name>
    <message>
        <source>演示盘片</source>
        <translation>Disco dimostrativo</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Profilo preanestesia</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Profilo terapia intensiva</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Profilo check-up</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Elettroliti</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Profilo fegato e rene</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Profilo renale</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Profilo epatico</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Profilo preanestesia Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Profilo controllo (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Profilo grandi animali</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Profilo ammoniaca</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Profilo uccelli e rettili</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>Profilo GLU, lipidi e HCY</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Profilo pancreatite</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Profilo emogas</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Profilo diabete</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Profilo renale</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>Profilo equino</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Elettroliti (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Profilo check-up Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>Profilo acidi biliari</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Profilo completo (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Profilo completo (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Profilo infiammazione cane</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Profilo coagulazione (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Profilo infiammazione gatto</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Profilo infiammazione</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Profilo completo (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Profilo completo (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Terapia intensiva (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Profilo epatico (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Profilo renale (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Preanestesia Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Profilo equino (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Elettroliti (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Profilo completo (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Check-up Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Check-up (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Profilo diabete (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Uccelli e rettili (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Grandi animali (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Infiammazione cane (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Infiammazione gatto (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Profilo coagulazione (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Fegato e rene (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Profilo infiammazione (6+2)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Check-up (13+4)</translation>
    </message>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Disco preanestetico (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Preanestesia Plus (9+2)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>没有质控项目！</source>
        <translation>Nessun esame CQ!</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Caricamento completato!</translation>
    </message>
</context>
<context>
    <name>QCResultDialog</name>
    <message>
        <source>盘片批号: %1-</source>
        <translation>Lotto disco: %1-</translation>
    </message>
    <message>
        <source>检验项目           检验结果            单位
</source>
        <translation>Esame              Risultato           Unità
</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Ora referto: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>打 印</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Lotto disco: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Esame</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>Stampare il referto?</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Nessuna stampante esterna trovata</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Ricollegare il cavo della stampante</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>Referto CQ</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Lotto CQ: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Lotto disco: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Analizzato: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Stampato: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Note:</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>没有质控批号！</source>
        <translation>Nessun lotto CQ!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>猫</source>
        <translation>Gatto</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Cane</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Cavallo</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Vacca da latte</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Bovino</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Coniglio</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Capra</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Scimmia</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Pecora</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Suino</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Ratto</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>东部箱龟</source>
        <translation>Tartaruga scatola</translation>
    </message>
    <message>
        <source>中国水龙</source>
        <translation>Drago d&apos;acqua cinese</translation>
    </message>
    <message>
        <source>仓鼠</source>
        <translation>Criceto</translation>
    </message>
    <message>
        <source>和尚鹦鹉</source>
        <translation>Parrocchetto monaco</translation>
    </message>
    <message>
        <source>射纹龟</source>
        <translation>Testuggine raggiata</translation>
    </message>
    <message>
        <source>滑龟巴西龟</source>
        <translation>Tartaruga palustre americana</translation>
    </message>
    <message>
        <source>牡丹鹦鹉</source>
        <translation>Inseparabile</translation>
    </message>
    <message>
        <source>玄凤鹦鹉</source>
        <translation>Calopsite</translation>
    </message>
    <message>
        <source>玉米蛇</source>
        <translation>Serpente del grano</translation>
    </message>
    <message>
        <source>石斑龟/蛋龟/草龟</source>
        <translation>Tartaruga di Reeves</translation>
    </message>
    <message>
        <source>红腿陆龟</source>
        <translation>Testuggine dai piedi rossi</translation>
    </message>
    <message>
        <source>绿鬣蜥</source>
        <translation>Iguana verde</translation>
    </message>
    <message>
        <source>苏卡达陆龟</source>
        <translation>Testuggine sulcata</translation>
    </message>
    <message>
        <source>蓝舌石龙子</source>
        <translation>Scinco dalla lingua blu</translation>
    </message>
    <message>
        <source>虎皮鹦鹉</source>
        <translation>Pappagallino ondulato</translation>
    </message>
    <message>
        <source>蜜袋鼯</source>
        <translation>Petauro dello zucchero</translation>
    </message>
    <message>
        <source>豚鼠</source>
        <translation>Cavia</translation>
    </message>
    <message>
        <source>豹纹陆龟</source>
        <translation>Testuggine leopardo</translation>
    </message>
    <message>
        <source>貂</source>
        <translation>Visone</translation>
    </message>
    <message>
        <source>金刚鹦鹉</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>鬃狮蜥蜴</source>
        <translation>Pogona</translation>
    </message>
    <message>
        <source>鸽子</source>
        <translation>Piccione</translation>
    </message>
    <message>
        <source>黄缘龟</source>
        <translation>Tartaruga scatola dal margine giallo</translation>
    </message>
    <message>
        <source>黄金蟒</source>
        <translation>Pitone dorato</translation>
    </message>
    <message>
        <source>龙猫</source>
        <translation>Cincillà</translation>
    </message>
    <message>
        <source>果糖胺反映动物近1-3周的平均血糖水平，不受单次采血时血糖波动的影响；
可结合下表评估糖尿病病畜的血糖控制效果：
果糖胺（umol/L）   正接受治疗糖尿病病畜的血糖控制效果
316-421            控制良好
421-473            控制一般
＞473              控制较差，需调整治疗方案
＜316              可能存在低血糖，需减少胰岛素用量</source>
        <translation>La fruttosamina riflette la glicemia media delle ultime 1-3 settimane e non risente delle oscillazioni di glucosio di un singolo prelievo;
Usare la tabella seguente per valutare il controllo glicemico negli animali diabetici:
Fruttosamina (umol/L)   Controllo glicemico negli animali diabetici in terapia
316-421            Buon controllo
421-473            Controllo discreto
&gt;473               Controllo scarso, modificare la terapia
&lt;316               Possibile ipoglicemia, ridurre la dose di insulina</translation>
    </message>
    <message>
        <source>升高常见于脱水、慢性炎症、免疫介导性疾病、肿瘤；降低常见于营养不良、肝功能不全、肾病、失血、肠道蛋白丢失</source>
        <translation>Aumentate in disidratazione, infiammazione cronica, malattie immunomediate e neoplasie; diminuite in malnutrizione, insufficienza epatica, nefropatia, perdita di sangue e perdita proteica intestinale</translation>
    </message>
    <message>
        <source>升高常见于脱水；降低常见于肝功能不全、肾小球疾病、蛋白丢失性肠病、营养不良、失血</source>
        <translation>Aumentata in disidratazione; diminuita in insufficienza epatica, glomerulopatia, enteropatia proteino-disperdente, malnutrizione e perdita di sangue</translation>
    </message>
    <message>
        <source>升高常见于恶性肿瘤、甲状旁腺功能亢进、维生素D中毒、肾上腺皮质功能减退；降低常见于低白蛋白血症、急性胰腺炎、产后低钙血症、肾功能衰竭</source>
        <translation>Aumentato in neoplasie maligne, iperparatiroidismo, intossicazione da vitamina D e ipoadrenocorticismo; diminuito in ipoalbuminemia, pancreatite acuta, ipocalcemia post-parto e insufficienza renale</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞损伤、胆道阻塞</source>
        <translation>Aumentata in emolisi, danno epatocellulare e ostruzione biliare</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝细胞损伤</source>
        <translation>Aumentata in colestasi, ostruzione biliare e danno epatocellulare</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、尿路阻塞；降低常见于肌肉量减少、恶病质</source>
        <translation>Aumentata in insufficienza renale, disidratazione e ostruzione urinaria; diminuita in ridotta massa muscolare e cachessia</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呕吐、呼吸性酸中毒代偿；降低常见于代谢性酸中毒、腹泻、肾功能衰竭、糖尿病酮症酸中毒</source>
        <translation>Aumentato in alcalosi metabolica, vomito e compenso di acidosi respiratoria; diminuito in acidosi metabolica, diarrea, insufficienza renale e chetoacidosi diabetica</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、幼龄动物生长期、维生素D中毒、甲状旁腺功能减退；降低常见于甲状旁腺功能亢进、营养不良、糖尿病治疗期</source>
        <translation>Aumentato in insufficienza renale, crescita negli animali giovani, intossicazione da vitamina D e ipoparatiroidismo; diminuito in iperparatiroidismo, malnutrizione e durante la terapia del diabete</translation>
    </message>
    <message>
        <source>升高常见于甲状腺功能减退、糖尿病、肾上腺皮质功能亢进、胆汁淤积、肾病综合征；降低常见于肝功能不全、蛋白丢失性肠病、营养不良</source>
        <translation>Aumentato in ipotiroidismo, diabete mellito, iperadrenocorticismo, colestasi e sindrome nefrosica; diminuito in insufficienza epatica, enteropatia proteino-disperdente e malnutrizione</translation>
    </message>
    <message>
        <source>升高常见于糖尿病、应激、肾上腺皮质功能亢进、药物影响；降低常见于胰岛素瘤、肝功能不全、败血症、幼龄动物饥饿</source>
        <translation>Aumentato in diabete mellito, stress, iperadrenocorticismo ed effetto di farmaci; diminuito in insulinoma, insufficienza epatica, sepsi e digiuno negli animali giovani</translation>
    </message>
    <message>
        <source>升高常见于原发性肝细胞和肝胆系统疾病，代谢性紊乱，继发性肝脏疾病，药物影响</source>
        <translation>Aumentata in malattie epatocellulari ed epatobiliari primarie, disturbi metabolici, epatopatie secondarie ed effetto di farmaci</translation>
    </message>
    <message>
        <source>升高常见于肝细胞损伤、肌肉损伤、溶血</source>
        <translation>Aumentata in danno epatocellulare, danno muscolare ed emolisi</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝胆疾病、糖皮质激素影响</source>
        <translation>Aumentata in colestasi, ostruzione biliare, malattie epatobiliari ed effetto dei glucocorticoidi</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、骨骼生长或骨病、肾上腺皮质功能亢进、药物影响</source>
        <translation>Aumentata in colestasi, crescita ossea o osteopatia, iperadrenocorticismo ed effetto di farmaci</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、高蛋白饮食、消化道出血；降低常见于肝功能不全、门静脉短路、低蛋白饮食、多尿</source>
        <translation>Aumentata in insufficienza renale, disidratazione, dieta iperproteica ed emorragia gastrointestinale; diminuita in insufficienza epatica, shunt portosistemico, dieta ipoproteica e poliuria</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、痛风、组织大量分解、禽类脱水；降低常见于严重肝病</source>
        <translation>Aumentato in insufficienza renale, gotta, esteso catabolismo tissutale e disidratazione negli uccelli; diminuito in grave epatopatia</translation>
    </message>
    <message>
        <source>升高常见于肾功能衰竭、尿路阻塞、肾上腺皮质功能减退、溶血；降低常见于呕吐、腹泻、利尿剂使用、厌食</source>
        <translation>Aumentato in insufficienza renale, ostruzione urinaria, ipoadrenocorticismo ed emolisi; diminuito in vomito, diarrea, uso di diuretici e anoressia</translation>
    </message>
    <message>
        <source>升高常见于脱水、饮水不足、尿崩症；降低常见于呕吐、腹泻、肾上腺皮质功能减退、利尿剂使用</source>
        <translation>Aumentato in disidratazione, scarsa assunzione di acqua e diabete insipido; diminuito in vomito, diarrea, ipoadrenocorticismo e uso di diuretici</translation>
    </message>
    <message>
        <source>升高常见于脱水、代谢性酸中毒；降低常见于呕吐、胃液丢失、代谢性碱中毒</source>
        <translation>Aumentato in disidratazione e acidosi metabolica; diminuito in vomito, perdita di succo gastrico e alcalosi metabolica</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水；降低常见于营养不良、腹泻、糖尿病、反刍动物低镁血症</source>
        <translation>Aumentato in insufficienza renale e disidratazione; diminuito in malnutrizione, diarrea, diabete mellito e ipomagnesiemia dei ruminanti</translation>
    </message>
    <message>
        <source>升高常见于心肌损伤、肝细胞损伤、肌肉损伤、溶血、肿瘤</source>
        <translation>Aumentata in danno miocardico, epatocellulare o muscolare, emolisi e neoplasie</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、肠道疾病、糖皮质激素影响</source>
        <translation>Aumentata in pancreatite, insufficienza renale, malattie intestinali ed effetto dei glucocorticoidi</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、剧烈运动、肌内注射、心肌损伤、长时间躺卧</source>
        <translation>Aumentata in danno muscolare, esercizio intenso, iniezione intramuscolare, danno miocardico e decubito prolungato</translation>
    </message>
    <message>
        <source>升高常见于慢性炎症、感染、免疫介导性疾病、肿瘤、脱水；降低常见于免疫缺陷、失血、蛋白丢失性肠病</source>
        <translation>Aumentate in infiammazione cronica, infezione, malattie immunomediate, neoplasie e disidratazione; diminuite in immunodeficienza, perdita di sangue ed enteropatia proteino-disperdente</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞摄取或结合胆红素障碍</source>
        <translation>Aumentata in emolisi e in alterata captazione o coniugazione epatica della bilirubina</translation>
    </message>
    <message>
        <source>升高常见于门静脉短路、肝功能衰竭、尿素循环障碍、高蛋白饮食</source>
        <translation>Aumentata in shunt portosistemico, insufficienza epatica, disturbi del ciclo dell&apos;urea e dieta iperproteica</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、糖皮质激素影响</source>
        <translation>Aumentata in pancreatite, insufficienza renale ed effetto dei glucocorticoidi</translation>
    </message>
    <message>
        <source>升高常见于组织缺氧、休克、败血症、剧烈运动、肝功能不全</source>
        <translation>Aumentato in ipossia tissutale, shock, sepsi, esercizio intenso e insufficienza epatica</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呼吸性碱中毒；降低常见于代谢性酸中毒、呼吸性酸中毒</source>
        <translation>Aumentato in alcalosi metabolica e respiratoria; diminuito in acidosi metabolica e respiratoria</translation>
    </message>
    <message>
        <source>升高常见于肝功能不全、门静脉短路、胆汁淤积</source>
        <translation>Aumentati in insufficienza epatica, shunt portosistemico e colestasi</translation>
    </message>
    <message>
        <source>升高常见于餐后采血、糖尿病、甲状腺功能减退、胰腺炎、原发性高脂血症；降低常见于营养不良、吸收不良</source>
        <translation>Aumentati in prelievo post-prandiale, diabete mellito, ipotiroidismo, pancreatite e iperlipidemia primaria; diminuiti in malnutrizione e malassorbimento</translation>
    </message>
    <message>
        <source>（1）＜10mg/L：正常;
（2）10-30mg/L：轻度炎症，建议结合临床复查;
（3）＞30mg/L：明显的全身性炎症反应</source>
        <translation>(1) &lt;10mg/L: normale;
(2) 10-30mg/L: infiammazione lieve, si consiglia di ricontrollare con la clinica;
(3) &gt;30mg/L: marcata risposta infiammatoria sistemica</translation>
    </message>
    <message>
        <source>（1）＜5ug/mL：正常;
（2）5-20ug/mL：轻度炎症，建议结合临床复查;
（3）＞20ug/mL：明显的全身性炎症反应</source>
        <translation>(1) &lt;5ug/mL: normale;
(2) 5-20ug/mL: infiammazione lieve, si consiglia di ricontrollare con la clinica;
(3) &gt;20ug/mL: marcata risposta infiammatoria sistemica</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：抗体水平不足，建议接种疫苗;
（2）弱阳性 (+)：抗体水平偏低，建议加强免疫;
（3）阳性 (++)：抗体水平具有保护力</source>
        <translation>(1) Negativo (-): livello anticorpale insufficiente, si consiglia la vaccinazione;
(2) Debolmente positivo (+): livello anticorpale basso, si consiglia un richiamo;
(3) Positivo (++): livello anticorpale protettivo</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬细小病毒抗原;
（2）阳性 (+)：检出犬细小病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antigene del parvovirus canino non rilevato;
(2) Positivo (+): antigene del parvovirus canino rilevato, indica infezione</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬瘟热病毒抗原;
（2）阳性 (+)：检出犬瘟热病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antigene del virus del cimurro non rilevato;
(2) Positivo (+): antigene del virus del cimurro rilevato, indica infezione</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬冠状病毒抗原;
（2）阳性 (+)：检出犬冠状病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antigene del coronavirus canino non rilevato;
(2) Positivo (+): antigene del coronavirus canino rilevato, indica infezione</translation>
    </message>
    <message>
        <source>（1）＜3.5ug/L：正常;
（2）3.5-5.3ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞5.3ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;3,5ug/L: normale;
(2) 3,5-5,3ug/L: sospetto, possibile pancreatite (si consiglia di ricontrollare);
(3) &gt;5,3ug/L: positivo, pancreatite probabile</translation>
    </message>
    <message>
        <source>（1）＜200ug/L：正常;
（2）200-400ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞400ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;200ug/L: normale;
(2) 200-400ug/L: sospetto, possibile pancreatite (si consiglia di ricontrollare);
(3) &gt;400ug/L: positivo, pancreatite probabile</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、严重肝细胞坏死；降低常见于急性肝细胞损伤早期</source>
        <translation>Aumentata in danno muscolare e grave necrosi epatocellulare; diminuita nella fase iniziale di un danno epatocellulare acuto</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫冠状病毒抗原;
（2）阳性 (+)：检出猫冠状病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antigene del coronavirus felino non rilevato;
(2) Positivo (+): antigene del coronavirus felino rilevato, indica infezione</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫疱疹病毒抗原;
（2）阳性 (+)：检出猫疱疹病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antigene dell&apos;herpesvirus felino non rilevato;
(2) Positivo (+): antigene dell&apos;herpesvirus felino rilevato, indica infezione</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫瘟热病毒抗原;
（2）阳性 (+)：检出猫瘟热病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antigene del virus della panleucopenia felina non rilevato;
(2) Positivo (+): antigene del virus della panleucopenia felina rilevato, indica infezione</translation>
    </message>
    <message>
        <source>低值：妨碍骨的钙化，甚至可使骨盐溶解，影响成骨作用；
高值：钙和磷以骨盐形式沉积于骨组织，容易出现软组织（血管、皮肤、肌肉）钙化</source>
        <translation>Basso: ostacola la calcificazione ossea, può perfino sciogliere il minerale osseo e frenare l&apos;osteogenesi;
Alto: calcio e fosforo si depositano come minerale nell&apos;osso; calcificazioni dei tessuti molli (vasi, cute, muscoli) frequenti</translation>
    </message>
    <message>
        <source>阴离子间隙用于判断代谢性酸中毒的类型；
升高常见于乳酸酸中毒、酮症酸中毒、肾功能衰竭、乙二醇中毒；
降低常见于低白蛋白血症</source>
        <translation>Il gap anionico aiuta a classificare l&apos;acidosi metabolica;
Aumentato in acidosi lattica, chetoacidosi, insufficienza renale e intossicazione da glicole etilenico;
Diminuito in ipoalbuminemia</translation>
    </message>
    <message>
        <source>（1）＜1ng/mL：基础水平，未排卵;
（2）1-5ng/mL：接近排卵;
（3）5-10ng/mL：排卵期，适宜配种;
（4）＞10ng/mL：排卵后或妊娠期</source>
        <translation>(1) &lt;1ng/mL: livello basale, nessuna ovulazione;
(2) 1-5ng/mL: ovulazione imminente;
(3) 5-10ng/mL: ovulazione, momento adatto all&apos;accoppiamento;
(4) &gt;10ng/mL: dopo l&apos;ovulazione o gravidanza</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：甲状腺功能减退可能性高;
（2）1-4ug/dL：正常;
（3）＞4ug/dL：甲状腺功能亢进或药物影响</source>
        <translation>(1) &lt;1ug/dL: ipotiroidismo probabile;
(2) 1-4ug/dL: normale;
(3) &gt;4ug/dL: ipertiroidismo o effetto di farmaci</translation>
    </message>
    <message>
        <source>升高常见于肾前性氮质血症、消化道出血、高蛋白饮食；降低常见于肝功能不全、低蛋白饮食</source>
        <translation>Aumentata in azotemia prerenale, emorragia gastrointestinale e dieta iperproteica; diminuita in insufficienza epatica e dieta ipoproteica</translation>
    </message>
    <message>
        <source>降低（低于27）常见于肾上腺皮质功能减退、尿路阻塞、严重胃肠道疾病</source>
        <translation>Diminuito (sotto 27) in ipoadrenocorticismo, ostruzione urinaria e grave malattia gastrointestinale</translation>
    </message>
    <message>
        <source>升高常见于球蛋白减少；降低常见于白蛋白减少或球蛋白增多，如慢性炎症、猫传染性腹膜炎</source>
        <translation>Aumentato con globuline ridotte; diminuito con albumina ridotta o globuline aumentate, p. es. infiammazione cronica, FIP</translation>
    </message>
    <message>
        <source>升高常见于心脑血管疾病、肾功能不全、维生素B12或叶酸缺乏</source>
        <translation>Aumentata in malattie cardiovascolari e cerebrovascolari, insufficienza renale e carenza di vitamina B12 o di folati</translation>
    </message>
    <message>
        <source>延长：内源性凝血因子缺乏、血友病、弥散性血管内凝血、抗凝剂影响；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Prolungato: carenza di fattori della via intrinseca, emofilia, coagulazione intravascolare disseminata, effetto di anticoagulanti;
Accorciato: stato di ipercoagulabilità, tendenza trombotica</translation>
    </message>
    <message>
        <source>延长：纤维蛋白原减少或异常、肝素等抗凝物质存在；
缩短：高纤维蛋白原状态</source>
        <translation>Prolungato: fibrinogeno ridotto o anomalo, presenza di eparina o altri anticoagulanti;
Accorciato: iperfibrinogenemia</translation>
    </message>
    <message>
        <source>延长：外源性凝血因子缺乏、肝功能不全、维生素K缺乏、灭鼠药中毒；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Prolungato: carenza di fattori della via estrinseca, insufficienza epatica, carenza di vitamina K, intossicazione da rodenticidi;
Accorciato: stato di ipercoagulabilità, tendenza trombotica</translation>
    </message>
    <message>
        <source>升高：炎症、感染、组织损伤、妊娠；
降低：弥散性血管内凝血、严重肝病、大量失血</source>
        <translation>Aumentato: infiammazione, infezione, danno tissutale, gravidanza;
Diminuito: coagulazione intravascolare disseminata, grave epatopatia, emorragia massiva</translation>
    </message>
    <message>
        <source>（1）＜900pmol/L：心脏疾病可能性低;
（2）900-1800pmol/L：疑似 建议进一步心脏检查;
（3）＞1800pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;900pmol/L: cardiopatia improbabile;
(2) 900-1800pmol/L: sospetto, si consigliano ulteriori esami cardiaci;
(3) &gt;1800pmol/L: positivo, cardiopatia probabile</translation>
    </message>
    <message>
        <source>（1）＜100pmol/L：心脏疾病可能性低;
（2）100-270pmol/L：疑似 建议进一步心脏检查;
（3）＞270pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;100pmol/L: cardiopatia improbabile;
(2) 100-270pmol/L: sospetto, si consigliano ulteriori esami cardiaci;
(3) &gt;270pmol/L: positivo, cardiopatia probabile</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：肾上腺皮质功能减退可能;
（2）1-6ug/dL：正常;
（3）＞6ug/dL：应激或肾上腺皮质功能亢进可能（建议功能试验确认）</source>
        <translation>(1) &lt;1ug/dL: possibile ipoadrenocorticismo;
(2) 1-6ug/dL: normale;
(3) &gt;6ug/dL: possibile stress o iperadrenocorticismo (confermare con test funzionale)</translation>
    </message>
    <message>
        <source>（1）＜14ug/dL：阴性 (-);
（2）14-20ug/dL：疑似 疑似肾脏异常（建议进一步检查）;
（3）＞20ug/dL：阳性  患肾脏疾病可能性高;</source>
        <translation>(1) &lt;14ug/dL: negativo (-);
(2) 14-20ug/dL: sospetto, possibile alterazione renale (si consigliano ulteriori esami);
(3) &gt;20ug/dL: positivo, malattia renale probabile;</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫白血病病毒抗原;
（2）阳性 (+)：检出猫白血病病毒抗原，提示感染（建议复查确认）</source>
        <translation>(1) Negativo (-): antigene FeLV non rilevato;
(2) Positivo (+): antigene FeLV rilevato, indica infezione (ripetere per conferma)</translation>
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
        <translation>Inglese</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Cinese</translation>
    </message>
</context>
<context>
    <name>RRSelectAgeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>幼  年</source>
        <translation>Giovane</translation>
    </message>
    <message>
        <source>成  年</source>
        <translation>Adulto</translation>
    </message>
</context>
<context>
    <name>RRSelectVarietyDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>出厂参考范围数据仅供参考，请依据具体使用场景调整和建立适合的参考范围。</source>
        <translation>I valori di riferimento di fabbrica sono solo indicativi. Adattarli e stabilire valori adatti al proprio uso.</translation>
    </message>
</context>
<context>
    <name>RRSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>生化检测查询</source>
        <translation>Risultati biochimica</translation>
    </message>
    <message>
        <source>生化质控查询</source>
        <translation>CQ biochimica</translation>
    </message>
    <message>
        <source>免疫检测查询</source>
        <translation>Risultati immunologia</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Invio via cavo</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Invio al cloud</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>Invio TCP</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>报错查询</source>
        <translation>Registro errori</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Nessun cavo dati collegato!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Caricamento completato!</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Non connesso alla rete di destinazione!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Non connesso alla rete di destinazione!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Senza accettare l&apos;informativa privacy i risultati non possono essere inviati al server. Accettare?</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configurare la rete nella pagina Comunicazione</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tempo di caricamento scaduto!</translation>
    </message>
</context>
<context>
    <name>ResultOutputDialog</name>
    <message>
        <source>雄性</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Castrato</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>A</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>天</source>
        <translation>G</translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>Ittero</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Emolisi</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Lipemia</translation>
    </message>
    <message>
        <source>      &#x3000;        演示用检测结果</source>
        <translation>        RISULTATI DIMOSTRATIVI</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       REFERTO DI BIOCHIMICA</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Specie: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Paziente: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Proprietario: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>N. cartella: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Sesso: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Età: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Campione: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Lotto disco: %1</translation>
    </message>
    <message>
        <source>检验项目       检验结果  提示  参考范围   单位
</source>
        <translation>Esame          Risultato Ind.  Rif.       Unità
</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Ora referto: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Eseguito da: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Verificato da: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Risultati validi solo per questo campione</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Lotto card: %1</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Esame: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Risultato: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Interpretazione: %1</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Interpretazione del risultato %1</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Infezione lieve</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Infezione moderata</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Infezione grave</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Osservazione</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Infiammazione</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Infezione severa</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Livello anticorpale basso</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Livello anticorpale medio</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Livello anticorpale alto</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Debolmente positivo</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Fortemente positivo</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Elevato</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>Anestro</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>Proestro</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>Estro</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>Diestro</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Normale basso</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Sospetto</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP normale</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Sospetta disfunzione cardiaca, si consigliano ulteriori esami</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Si consigliano ulteriori esami cardiaci</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Disfunzione corticosurrenalica, valutare con altri esami</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Disfunzione corticosurrenalica, valutare con clinica e altri risultati</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Sospetta alterazione renale (approfondire)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Malattia renale probabile</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Rischio infettivo alto (approfondire)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>输 出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>演示用检测结果</source>
        <translation>Risultato dimostrativo</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Esame</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Indic.</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Val. rif.</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Ora: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Esame</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretazione</translation>
    </message>
    <message>
        <source>故障码: %1</source>
        <translation>Codice errore: %1</translation>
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
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>N. cartella</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Nessun record trovato!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>superato</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Sangue intero</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Siero</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
</context>
<context>
    <name>SelectCommonTypeDialog</name>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>确认删除常用种类</source>
        <translation>Eliminare la specie frequente</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>没有常用种类！</source>
        <translation>Nessuna specie frequente!</translation>
    </message>
</context>
<context>
    <name>SelectControlTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>血清基质质控</source>
        <translation>Matrice sierica</translation>
    </message>
    <message>
        <source>非血清基质质控</source>
        <translation>Matrice non sierica</translation>
    </message>
</context>
<context>
    <name>SelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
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
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Nessun record trovato!</translation>
    </message>
</context>
<context>
    <name>SelectPatienttypeDialog</name>
    <message>
        <source>同一宠物</source>
        <translation>Stesso paziente</translation>
    </message>
    <message>
        <source>其他宠物</source>
        <translation>Altro paziente</translation>
    </message>
</context>
<context>
    <name>SelectSexDialog</name>
    <message>
        <source>雄  性</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>雌  性</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>中  性</source>
        <translation>Castrato</translation>
    </message>
    <message>
        <source>未  知</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>SelectSpeciesDialog</name>
    <message>
        <source>取 消 检 测</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
</context>
<context>
    <name>SelectSwatchTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Siero</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Sangue intero</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Sangue intero</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Siero</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
</context>
<context>
    <name>SelectTestModeDialog</name>
    <message>
        <source>标准检测</source>
        <translation>Analisi standard</translation>
    </message>
    <message>
        <source>快速检测</source>
        <translation>Analisi rapida</translation>
    </message>
</context>
<context>
    <name>SelectTestsDialog</name>
    <message>
        <source>下 一 步</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>请任意选择两个项目:</source>
        <translation>Scegliere due esami:</translation>
    </message>
    <message>
        <source>请任意选择三个项目:</source>
        <translation>Scegliere tre esami:</translation>
    </message>
    <message>
        <source>确定检测%1 %2</source>
        <translation>Analizzare %1 e %2?</translation>
    </message>
    <message>
        <source>确定检测%1 %2 %3</source>
        <translation>Analizzare %1, %2 e %3?</translation>
    </message>
    <message>
        <source>请选择两个项目!</source>
        <translation>Scegliere due esami!</translation>
    </message>
    <message>
        <source>请选择三个项目!</source>
        <translation>Scegliere tre esami!</translation>
    </message>
</context>
<context>
    <name>ServiceContact</name>
    <message>
        <source>请联系当地经销商</source>
        <translation>Contattare il distributore locale</translation>
    </message>
    <message>
        <source>或%1</source>
        <translation>o %1</translation>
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
        <translation>*Clinica:</translation>
    </message>
    <message>
        <source>*手机号：</source>
        <translation>*Cellulare:</translation>
    </message>
    <message>
        <source>*经销商公司名：</source>
        <translation>*Distributore:</translation>
    </message>
    <message>
        <source>提 交</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>请准确填写经销商公司名称，无经销商请填写“无”</source>
        <translation>Indicare il nome esatto del distributore, oppure &quot;Nessuno&quot;</translation>
    </message>
    <message>
        <source>请确认信息无误，以便货物正确送达</source>
        <translation>Verificare i dati perché la merce arrivi correttamente</translation>
    </message>
    <message>
        <source>请输入信息！</source>
        <translation>Inserire i dati!</translation>
    </message>
</context>
<context>
    <name>SetDebugDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
</context>
<context>
    <name>SettingUserInfoDialog</name>
    <message>
        <source>开启权限管理</source>
        <translation>Attiva permessi</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>编辑账户</source>
        <translation>Modifica account</translation>
    </message>
    <message>
        <source>开启“账户管理”将开启设备登录权限功能，确认开启？</source>
        <translation>La gestione account richiede l&apos;accesso su questo dispositivo. Attivarla?</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Salvataggio non riuscito. Verificare e riprovare!</translation>
    </message>
    <message>
        <source>开启成功，重启后生效</source>
        <translation>Attivato; effettivo dopo il riavvio</translation>
    </message>
    <message>
        <source>关闭成功，重启后生效</source>
        <translation>Disattivato; effettivo dopo il riavvio</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Password amministratore</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Password errata</translation>
    </message>
</context>
<context>
    <name>ShowLongPictureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>普通用户</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>请选择有效数据后重试！</source>
        <translation>Scegliere una voce valida e riprovare!</translation>
    </message>
    <message>
        <source>确认删除当前行</source>
        <translation>Eliminare la riga selezionata?</translation>
    </message>
</context>
<context>
    <name>ShutDownDialog</name>
    <message>
        <source>请关闭电源</source>
        <translation>Spegnere l&apos;alimentazione</translation>
    </message>
</context>
<context>
    <name>SingleUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>SoundSetDialog</name>
    <message>
        <source>静音</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Bip</translation>
    </message>
</context>
<context>
    <name>SpecialUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>SpeciesAddDialog</name>
    <message>
        <source>猫</source>
        <translation>Gatto</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Cane</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Cavallo</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Vacca da latte</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Bovino</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Coniglio</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Capra</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Scimmia</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Pecora</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Suino</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Ratto</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>请输入新增种类名称</source>
        <translation>Inserire il nome della nuova specie</translation>
    </message>
    <message>
        <source>已有&apos;%1&apos;种类</source>
        <translation>La specie &apos;%1&apos; esiste già</translation>
    </message>
    <message>
        <source>请输入新增种类:</source>
        <translation>Nuova specie:</translation>
    </message>
</context>
<context>
    <name>SpeciesDelDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>只有一种种类，不能删除</source>
        <translation>C&apos;è una sola specie; non può essere eliminata</translation>
    </message>
    <message>
        <source>确定删除&apos;%1&apos;种类</source>
        <translation>Eliminare la specie &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>SpeciesSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>增加种类</source>
        <translation>Aggiungi specie</translation>
    </message>
    <message>
        <source>删除种类</source>
        <translation>Elimina specie</translation>
    </message>
    <message>
        <source>恢复出厂值</source>
        <translation>Valori di fabbrica</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Valori di riferimento</translation>
    </message>
    <message>
        <source>常用种类</source>
        <translation>Specie frequenti</translation>
    </message>
    <message>
        <source>恢复出厂设置将重置所有种类</source>
        <translation>Il ripristino di fabbrica reimposta tutte le specie</translation>
    </message>
    <message>
        <source>恢复中</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Ripristinato</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Ripristino non riuscito</translation>
    </message>
</context>
<context>
    <name>SqliteInterface</name>
    <message>
        <source>演示盘片</source>
        <translation>Disco dimostrativo</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Profilo preanestesia</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Profilo terapia intensiva</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Profilo check-up</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Elettroliti</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Profilo fegato e rene</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Profilo epatico</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Profilo renale</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Profilo preanestesia Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Profilo controllo (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Profilo grandi animali</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Profilo ammoniaca</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Profilo uccelli e rettili</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>Profilo GLU, lipidi e HCY</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Profilo pancreatite</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Profilo emogas</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Profilo diabete</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Profilo renale</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>Profilo equino</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Elettroliti (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Profilo check-up Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>Profilo acidi biliari</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Profilo completo (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Profilo completo (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Profilo infiammazione cane</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Profilo coagulazione (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Profilo infiammazione gatto</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Profilo infiammazione</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Profilo completo (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Profilo completo (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Terapia intensiva (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Profilo epatico (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Profilo renale (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Preanestesia Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Profilo equino (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Elettroliti (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Profilo completo (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Check-up Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Check-up (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Profilo diabete (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Uccelli e rettili (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Grandi animali (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Infiammazione cane (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Infiammazione gatto (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Profilo coagulazione (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Fegato e rene (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Profilo infiammazione (6+2)</translation>
    </message>
    <message>
        <source>大综合检查盘片(25+7)</source>
        <translation>Grande profilo completo (25+7)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Check-up (13+4)</translation>
    </message>
    <message>
        <source>手术前检测盘片(7+3)</source>
        <translation>Preanestesia (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Preanestesia Plus (9+2)</translation>
    </message>
</context>
<context>
    <name>StartupFault</name>
    <message>
        <source>故障码：%1</source>
        <translation>Codice errore: %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Contattare il distributore locale</translation>
    </message>
    <message>
        <source>或</source>
        <translation>o</translation>
    </message>
    <message>
        <source>温馨提示：</source>
        <translation>Avviso:</translation>
    </message>
    <message>
        <source>检测到当前环境温度低于15℃，建议在15℃以上使用仪器，以保证控制系统的正常工作。请点击是以继续操作。</source>
        <translation>La temperatura ambiente è inferiore a 15℃. Usare lo strumento sopra i 15℃ perché il sistema di controllo funzioni correttamente. Premere Sì per continuare.</translation>
    </message>
</context>
<context>
    <name>SystemSettingDialog</name>
    <message>
        <source>生化设备信息</source>
        <translation>Info biochimica</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>通  讯</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>声音设置</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>波特率设置</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source> 报告单 </source>
        <translation> Referto </translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo di campione</translation>
    </message>
    <message>
        <source>恢复参数</source>
        <translation>Ripristina parametri</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>操作设置</source>
        <translation>Operatività</translation>
    </message>
    <message>
        <source>调  试</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Ripristino fabbrica</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>Impostazioni LIS</translation>
    </message>
    <message>
        <source>定标修改</source>
        <translation>Modifica calibrazione</translation>
    </message>
    <message>
        <source>更新定标</source>
        <translation>Carica calibrazione</translation>
    </message>
    <message>
        <source>触摸屏校准</source>
        <translation>Calibra touch</translation>
    </message>
    <message>
        <source>免疫设备信息</source>
        <translation>Info immunologia</translation>
    </message>
    <message>
        <source>试剂价格</source>
        <translation>Prezzi reagenti</translation>
    </message>
    <message>
        <source>局域网设置</source>
        <translation>Impostazioni LAN</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>将恢复至出厂设置，是否恢复</source>
        <translation>Verranno ripristinate le impostazioni di fabbrica. Continuare?</translation>
    </message>
    <message>
        <source>参数将恢复至出厂，是否恢复</source>
        <translation>I parametri torneranno ai valori di fabbrica. Continuare?</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Inserire una chiavetta USB</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>File di calibrazione non trovato</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>文件解析失败</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Avviare la calibrazione del touch screen?</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>电机转速异常</source>
        <translation>Velocità del rotore anomala</translation>
    </message>
    <message>
        <source>请关机重启仪器后，使用新盘片重新检测。</source>
        <translation>Spegnere e riaccendere l&apos;analizzatore, poi ripetere l&apos;analisi con un disco nuovo.</translation>
    </message>
    <message>
        <source>光学窗口脏污</source>
        <translation>Finestra ottica sporca</translation>
    </message>
    <message>
        <source>软件运行异常</source>
        <translation>Errore software durante l&apos;analisi</translation>
    </message>
    <message>
        <source>血样量不足，或微小凝块堵塞通道</source>
        <translation>Sangue insufficiente o piccoli coaguli ostruiscono il canale</translation>
    </message>
    <message>
        <source>请确认加样量充足、样本无凝块后，使用新盘片重新检测。</source>
        <translation>Verificare che il campione sia sufficiente e senza coaguli, poi ripetere l&apos;analisi con un disco nuovo.</translation>
    </message>
    <message>
        <source>样本与稀释液加反，或两者加样量不足</source>
        <translation>Campione e diluente invertiti, o quantità insufficiente</translation>
    </message>
    <message>
        <source>请按说明书加入样本和稀释液后，使用新盘片重新检测。</source>
        <translation>Aggiungere campione e diluente come da manuale, poi ripetere l&apos;analisi con un disco nuovo.</translation>
    </message>
    <message>
        <source>稀释液量不足</source>
        <translation>Diluente insufficiente</translation>
    </message>
    <message>
        <source>请加入足量稀释液后，使用新盘片重新检测。</source>
        <translation>Aggiungere diluente a sufficienza, poi ripetere l&apos;analisi con un disco nuovo.</translation>
    </message>
    <message>
        <source>盘片异常</source>
        <translation>Disco anomalo</translation>
    </message>
    <message>
        <source>样本严重溶血</source>
        <translation>Campione fortemente emolizzato</translation>
    </message>
    <message>
        <source>请重新采集样本后，使用新盘片重新检测。</source>
        <translation>Prelevare un nuovo campione, poi ripetere l&apos;analisi con un disco nuovo.</translation>
    </message>
    <message>
        <source>光源故障</source>
        <translation>Guasto della sorgente luminosa</translation>
    </message>
    <message>
        <source>样本严重脂血</source>
        <translation>Campione fortemente lipemico</translation>
    </message>
    <message>
        <source>样本凝集或红细胞压积过高，堵塞通道</source>
        <translation>Campione coagulato o ematocrito alto ostruiscono il canale</translation>
    </message>
    <message>
        <source>请重新采集抗凝样本，或离心后取血浆，使用新盘片重新检测。</source>
        <translation>Prelevare un nuovo campione anticoagulato, oppure centrifugare e usare il plasma, poi ripetere l&apos;analisi con un disco nuovo.</translation>
    </message>
    <message>
        <source>盘片异常，疑似运输或储存温度超出2-8℃</source>
        <translation>Disco anomalo: fuori da 2-8 °C durante trasporto o conservazione?</translation>
    </message>
    <message>
        <source>请使用2-8℃储存的新盘片重新检测。</source>
        <translation>Ripetere l&apos;analisi con un disco nuovo conservato a 2-8 °C.</translation>
    </message>
    <message>
        <source>稀释液过多</source>
        <translation>Troppo diluente</translation>
    </message>
    <message>
        <source>请按说明书加入定量稀释液后，使用新盘片重新检测。</source>
        <translation>Aggiungere la quantità di diluente indicata nel manuale, poi ripetere l&apos;analisi con un disco nuovo.</translation>
    </message>
    <message>
        <source>样本异常，干扰氨测试</source>
        <translation>Un&apos;anomalia del campione disturba il test dell&apos;ammoniaca</translation>
    </message>
    <message>
        <source>全盘数值异常，疑似样本稀释超过1:1</source>
        <translation>Valori anomali su tutto il disco: campione diluito oltre 1:1?</translation>
    </message>
    <message>
        <source>请使用未经稀释的样本，以新盘片重新检测。</source>
        <translation>Usare un campione non diluito e ripetere l&apos;analisi con un disco nuovo.</translation>
    </message>
    <message>
        <source>软件异常</source>
        <translation>Errore software</translation>
    </message>
    <message>
        <source>检测数据异常</source>
        <translation>Dati di analisi anomali</translation>
    </message>
    <message>
        <source>温度异常</source>
        <translation>Temperatura anomala</translation>
    </message>
    <message>
        <source>请在15℃以上的环境中使用仪器，待温度稳定后使用新盘片重新检测。</source>
        <translation>Usare l&apos;analizzatore sopra i 15 °C; quando la temperatura è stabile, ripetere l&apos;analisi con un disco nuovo.</translation>
    </message>
    <message>
        <source>未检测到盘片</source>
        <translation>Nessun disco rilevato</translation>
    </message>
    <message>
        <source>请放入盘片后重新检测。</source>
        <translation>Inserire un disco e ripetere l&apos;analisi.</translation>
    </message>
    <message>
        <source>检测异常中止</source>
        <translation>Analisi interrotta in modo anomalo</translation>
    </message>
    <message>
        <source>检测已取消</source>
        <translation>Analisi annullata</translation>
    </message>
    <message>
        <source>本次检测已取消，已使用的盘片不能再次检测。</source>
        <translation>Questa analisi è stata annullata. Un disco usato non può essere analizzato di nuovo.</translation>
    </message>
    <message>
        <source>每月保养提醒</source>
        <translation>Manutenzione mensile</translation>
    </message>
    <message>
        <source>请用清洁海绵擦拭光学窗口和仓门，以保证检测结果准确。</source>
        <translation>Pulire la finestra ottica e il cassetto con la spugna di pulizia per mantenere risultati accurati.</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Codice errore: %1</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测。</source>
        <translation>Ripetere l&apos;analisi con un disco nuovo.</translation>
    </message>
    <message>
        <source>故障重复出现，请联系售后服务。</source>
        <translation>L&apos;errore si è ripetuto. Contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Analisi non riuscita</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测，如故障仍然出现，请联系售后服务。</source>
        <translation>Ripetere l&apos;analisi con un disco nuovo. Se l&apos;errore persiste, contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <source>请联系售后服务。</source>
        <translation>Contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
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
        <translation>Calibra touch</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>触摸存在偏移，请重新校准！</source>
        <translation>Il tocco è spostato. Ricalibrare!</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Avviare la calibrazione dello schermo?</translation>
    </message>
</context>
<context>
    <name>TsCalibrateDialog</name>
    <message>
        <source>请等待......</source>
        <translation>Attendere......</translation>
    </message>
    <message>
        <source>放开后继续</source>
        <translation>Rilasciare per continuare</translation>
    </message>
    <message>
        <source>校准失败，请重新点取红色方块</source>
        <translation>Calibrazione non riuscita. Toccare di nuovo il quadrato rosso</translation>
    </message>
    <message>
        <source>点取红色方块</source>
        <translation>Toccare il quadrato rosso</translation>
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
        <translation>Indietro</translation>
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
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>UnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>所有项目</source>
        <translation>Tutti gli esami</translation>
    </message>
    <message>
        <source>特殊项目</source>
        <translation>Esami speciali</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>数据线</source>
        <translation>Cavo</translation>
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
        <translation>Hub LAN</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Caricamento completato!</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Nessun cavo dati collegato!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configurare la rete nella pagina Comunicazione</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Non connesso alla rete di destinazione!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tempo di caricamento scaduto!</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>请输入1~10位字符</source>
        <translation>Inserire da 1 a 10 caratteri</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>Inserire da 1 a 10 cifre</translation>
    </message>
    <message>
        <source>管理员账户</source>
        <translation>Account amministratore</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>L&apos;account non può essere vuoto. Verificare e riprovare!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>La password non può essere vuota. Verificare e riprovare!</translation>
    </message>
    <message>
        <source>两次输入的密码不一致，请确认后重试！</source>
        <translation>Le due password non coincidono. Verificare e riprovare!</translation>
    </message>
    <message>
        <source>该账户已存在，请确认后重试！</source>
        <translation>Questo account esiste già. Verificare e riprovare!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Salvataggio non riuscito. Verificare e riprovare!</translation>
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
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>Da 1 a 10 cifre</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>L&apos;account non può essere vuoto, verificare!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>La password non può essere vuota, verificare!</translation>
    </message>
    <message>
        <source>账户和密码不匹配，请确认后重试！</source>
        <translation>Account e password non corrispondono, verificare!</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Password amministratore</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Password errata</translation>
    </message>
</context>
<context>
    <name>VXLWiFiButton</name>
    <message>
        <source>已连接</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>安全</source>
        <translation>Protetta</translation>
    </message>
    <message>
        <source>开放</source>
        <translation>Aperta</translation>
    </message>
</context>
<context>
    <name>VX_HttpServerModule</name>
    <message>
        <source>血清</source>
        <translation>Siero</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Sangue intero</translation>
    </message>
</context>
<context>
    <name>WiFiConfigureDialog</name>
    <message>
        <source>没有连接网络</source>
        <translation>Nessuna rete connessa</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>搜 索</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>密码错误!请重新连接!</source>
        <translation>Password errata! Riconnettersi!</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Connesso al server</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Connessione di rete persa</translation>
    </message>
    <message>
        <source>未搜索到无线网络</source>
        <translation>Nessuna rete Wi-Fi trovata</translation>
    </message>
</context>
<context>
    <name>WiFiPasswordDialog</name>
    <message>
        <source>删除网络</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Inserire la password</translation>
    </message>
</context>
<context>
    <name>myMessageBox</name>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Successiva</translation>
    </message>
</context>
<context>
    <name>myMessageBoxtwo</name>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>netlisDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Connetti</translation>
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
        <translation>IP dispositivo:</translation>
    </message>
    <message>
        <source>目标IP:</source>
        <translation>IP di destinazione:</translation>
    </message>
    <message>
        <source>目标端口号:</source>
        <translation>Porta remota:</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>IP automatico</translation>
    </message>
    <message>
        <source>请稍候</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>设备未检测到可用IP</source>
        <translation>Il dispositivo non ha trovato un IP utilizzabile</translation>
    </message>
    <message>
        <source>请输入端口号!</source>
        <translation>Inserire il numero di porta!</translation>
    </message>
    <message>
        <source>请输入目标IP地址!</source>
        <translation>Inserire l&apos;indirizzo IP di destinazione!</translation>
    </message>
    <message>
        <source>设备IP格式不正确!</source>
        <translation>Formato IP del dispositivo errato!</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>成功连接至目标地址！</source>
        <translation>Connesso all&apos;indirizzo di destinazione!</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>未连接至目标地址！ </source>
        <translation>Non connesso all&apos;indirizzo di destinazione! </translation>
    </message>
    <message>
        <source>有线网络已关闭：无线网络已连接</source>
        <translation>Porta cablata spenta: rete via Wi-Fi</translation>
    </message>
</context>
<context>
    <name>netsetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Indietro</translation>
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
        <translation>Caricamento completato!</translation>
    </message>
</context>
<context>
    <name>queryDialog</name>
    <message>
        <source>病  历  号：</source>
        <translation>N. cartella:</translation>
    </message>
</context>
<context>
    <name>testLanguageCustomDialog</name>
    <message>
        <source>英文</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Cinese</translation>
    </message>
</context>
<context>
    <name>updateInterface</name>
    <message>
        <source>更新说明</source>
        <translation>Note di rilascio</translation>
    </message>
</context>
</TS>
