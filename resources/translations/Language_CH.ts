<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>A4Page</name>
    <message>
        <source>打印中</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgingDialog</name>
    <message>
        <source>停止检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始老化检测</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgingScreen</name>
    <message>
        <source>老化状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始老化检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出老化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定删除老化数据?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除成功!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AllUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英式单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>国际单位</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseStyleDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaudrateDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BunSetDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibriteChangeDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保 存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系数无效，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如果修改定标系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>需要重新做质控检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChamberInOutAgingDialog</name>
    <message>
        <source>进出仓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进出仓状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止检测</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckCancelDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测取消中,请等待</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种类设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单  位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否提交补盘申请？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提交中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提交成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请联系当地经销商申请补盘。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请联系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>或当地经销商申请补盘。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系%1或当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未提交成功，请联系当地经销商申请补盘。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未提交成功，请联系</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckResultDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物种类:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物昵称:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病历号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物性别:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物年龄:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测时间:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本状态:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注：样本混匀不充分，结果仅供参考</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注：检测过程中温度异常，结果仅供参考</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本是否使用EDTA抗凝管采集？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注：EDTA抗凝样本，结果仅供参考</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChkTypeSelectDialog</name>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电解质内部检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAgingDialog</name>
    <message>
        <source>停止检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始老化检测</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导  出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删  除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已经存在，是否替换现有文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定删除?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除后无法恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备将会重启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateRangeDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查 询</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimeSelectDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查 询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimeSetDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保 存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统日期及时间异常，请调整至当前日期、时间。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugAgingDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机老化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进出舱老化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曝光老化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下位机重启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPI老化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整体老化</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugDialog</name>
    <message>
        <source>电机转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进出舱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有无盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进舱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出舱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度手动校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调温</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止加热</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取定位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入确认码“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告！该命令很危险</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有定位数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC地址一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC地址不一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件版本:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬件版本1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬件版本2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器上次同步时间:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRebootTip</name>
    <message>
        <source>取 消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确 定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已开机超过24小时,设备将在倒计时结束后自动重启。如不想重启，请及时点击取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>倒计时:%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscCodeDialog</name>
    <message>
        <source>建议使用抗凝血浆、血清
溶血样本可能导致异常结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建议使用肝素锂抗凝管采血
采血后立即检测
无需添加稀释液
请勿使用溶血样本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本：请使用血浆或血清
样本加样量：100uL
样本制备完成后请立即检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请扫描盘片信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘片已过期,请更换盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前软件版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成软件升级。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>演示二维码无法使用，请重新扫描</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请扫描铝箔袋上二维码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘片二维码已使用过,请勿重复扫描</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首次使用“凝血四项检测盘片”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首次使用“凝血检查盘片(4)”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnglishQuenorPinyin</name>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>符号</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrInfoDialog</name>
    <message>
        <source>错误码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HL7CheckDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删 除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病历号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雄性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雌性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中性</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 一 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 二 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 三 步</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImmCardCheck</name>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测
再室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测卡是否已在设备外孵育%1分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬C-反应蛋白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫血清淀粉样蛋白A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬瘟热病毒抗体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬细小病毒抗体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫瘟热病毒抗体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫疱疹病毒抗体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫杯状病毒抗体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬细小病毒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬瘟热病毒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬冠状病毒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬孕酮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫胰腺特异性脂肪酶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬胰腺特异性脂肪酶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫冠状病毒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫疱疹病毒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫瘟热病毒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬总甲状腺素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬B型脑钠肽前体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫B型脑钠肽前体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>皮质醇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对称二甲基精氨酸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫白血病抗原</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImmCheckCancelDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测取消中,请等待</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImmCheckDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImmCheckResultDialog</name>
    <message>
        <source>0401 通讯故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0402 通讯线已断开，请重新连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否继续“快速检测”？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>观察期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阴性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发情期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>间情期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>偏高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>疑似</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1mg/L 正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2mg/L 轻度感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2mg/L 中度感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1mg/L 重度感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2mg/L 观察期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2mg/L 炎症期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1mg/L 严重感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1IU/L 阴性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平中等</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≥%1IU/L 抗体水平高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≤%1ug/mL 阴性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 弱阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≥%1ug/mL 阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≥%1ug/mL 强阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1ug/L 正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2ug/L 偏高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2ug/L 阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1ug/L 强阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 强阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 乏情期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2ng/mL 发情前期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2ng/mL 发情期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 间情期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1nmol/L 低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常偏低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1nmol/L 偏高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1pmol/L B型脑钠肽前体浓度正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2pmol/L 心功能异常 浓度含量较高建议进一步检查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1pmol/L 阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 肾上腺皮质功能异常，建议结合其它检查仪器判断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2ng/mL 正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1ug/dL 阴性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2ug/dL 疑似肾脏异常（建议进一步检查）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1ug/dL 患肾脏疾病可能性高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 阴性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2ng/mL 感染风险高(需进一步检查)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请联系当地经销商或%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImmCodeDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请扫描检测卡信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测卡已过期,请更换检测卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测卡二维码已使用过,请勿重复扫描</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImmDeviceInfoDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬件版本:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>免疫硬件发现新版本,请更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImmFaultBox</name>
    <message>
        <source>故障码：0401</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：0004</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请联系当地经销商或</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：0405</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：0406</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：0407</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImmOutputChipDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请将检测卡放入机器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImmPatientInformationDialog</name>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImmSelectSpeciesDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImmSelectSwatchTypeDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全  血</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血  清</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粪  便</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结膜上皮细胞 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>口腔上皮细胞 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全血</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血清</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血浆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粪便</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结膜上皮细胞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>口腔上皮细胞</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InHubSettingDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保 存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputLOTNODialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入质控品批号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputPasswordDialog</name>
    <message>
        <source>确 定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修 改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>生化检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>免疫检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新品介绍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生产老化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>老化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>免疫设备开机报错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否退出程序并关机？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件发现新版本,请更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬件1发现新版本,请更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬件2发现新版本,请更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬件1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬件2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>免疫硬件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：0302</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测进行中，无法做质控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认进行质控检测？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如做生化检测请返回主界面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前硬件版本1不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1升级。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Net3GConfigureDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连  接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有连接网络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已拨号，未连接至服务器</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkSetDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无线局域网</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蜂窝网络</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotStoredBox</name>
    <message>
        <source>结果未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库写入失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请打印或抄录本次结果</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberInputPanel</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberKeyBoardWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入不能超出%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperateSetDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撕蓝膜提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水盒盘提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本离心提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrganizationCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>医院名称：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>经销商公司名：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputChipDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请将盘片放入机器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>或</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商或service@vextal.com。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputSelectDialog</name>
    <message>
        <source>正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>观察期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阴性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>偏高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发情期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>间情期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打  印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>局域网</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备    注：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelTypeHelpDialog</name>
    <message>
        <source>跳  过</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘片是否已撕掉蓝色膜?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>释放稀释液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将盘片平放在桌面上，用拇指按压稀释液按钮，直到听到“咔”的一声，稀释液即被释放。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入样本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用移液器吸取样本，垂直插入加样孔，缓慢注入至样本腔加满，不要产生气泡。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassWordSettDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保 存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>现用密码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新密码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认新密码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旧密码验证失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>两次输入的新密码不一致，请确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新旧密码不能相同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatientInformationDialog</name>
    <message>
        <source>上 一 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*宠物种类：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*宠物年龄：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病  历  号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物性别：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>带 * 为必填选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>岁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雄性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雌性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入宠物年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhoneticCfg</name>
    <message>
        <source>请确定已经安装中文字库</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PleaseWaitWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取 消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>请关闭电源</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <source>我已阅读并同意《隐私政策》</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBarSplashScreen</name>
    <message>
        <source>环境温度较低时，系统升温时间会延长。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统升温中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统自检中...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectThread</name>
    <message>
        <source>初始状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初始化完毕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混合中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDL-C混合中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDL-C检测中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测完毕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iQC出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机转速出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测出错</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCChkTypeSelectDialog</name>
    <message>
        <source>演示盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有质控项目！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCResultDialog</name>
    <message>
        <source>盘片批号: %1-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验项目           检验结果            单位
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打 印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCSelectLotDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有质控批号！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>猫</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>狗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>牛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兔子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>山羊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猴子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>东部箱龟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中国水龙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仓鼠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>和尚鹦鹉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>射纹龟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滑龟巴西龟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>牡丹鹦鹉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>玄凤鹦鹉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>玉米蛇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>石斑龟/蛋龟/草龟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红腿陆龟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绿鬣蜥</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>苏卡达陆龟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蓝舌石龙子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>虎皮鹦鹉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蜜袋鼯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>豚鼠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>豹纹陆龟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金刚鹦鹉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鬃狮蜥蜴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鸽子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黄缘龟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黄金蟒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>龙猫</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>果糖胺反映动物近1-3周的平均血糖水平，不受单次采血时血糖波动的影响；
可结合下表评估糖尿病病畜的血糖控制效果：
果糖胺（umol/L）   正接受治疗糖尿病病畜的血糖控制效果
316-421            控制良好
421-473            控制一般
＞473              控制较差，需调整治疗方案
＜316              可能存在低血糖，需减少胰岛素用量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于脱水、慢性炎症、免疫介导性疾病、肿瘤；降低常见于营养不良、肝功能不全、肾病、失血、肠道蛋白丢失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于脱水；降低常见于肝功能不全、肾小球疾病、蛋白丢失性肠病、营养不良、失血</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于恶性肿瘤、甲状旁腺功能亢进、维生素D中毒、肾上腺皮质功能减退；降低常见于低白蛋白血症、急性胰腺炎、产后低钙血症、肾功能衰竭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞损伤、胆道阻塞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝细胞损伤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、尿路阻塞；降低常见于肌肉量减少、恶病质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呕吐、呼吸性酸中毒代偿；降低常见于代谢性酸中毒、腹泻、肾功能衰竭、糖尿病酮症酸中毒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、幼龄动物生长期、维生素D中毒、甲状旁腺功能减退；降低常见于甲状旁腺功能亢进、营养不良、糖尿病治疗期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于甲状腺功能减退、糖尿病、肾上腺皮质功能亢进、胆汁淤积、肾病综合征；降低常见于肝功能不全、蛋白丢失性肠病、营养不良</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于糖尿病、应激、肾上腺皮质功能亢进、药物影响；降低常见于胰岛素瘤、肝功能不全、败血症、幼龄动物饥饿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于原发性肝细胞和肝胆系统疾病，代谢性紊乱，继发性肝脏疾病，药物影响</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于肝细胞损伤、肌肉损伤、溶血</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝胆疾病、糖皮质激素影响</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、骨骼生长或骨病、肾上腺皮质功能亢进、药物影响</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、高蛋白饮食、消化道出血；降低常见于肝功能不全、门静脉短路、低蛋白饮食、多尿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、痛风、组织大量分解、禽类脱水；降低常见于严重肝病</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于肾功能衰竭、尿路阻塞、肾上腺皮质功能减退、溶血；降低常见于呕吐、腹泻、利尿剂使用、厌食</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于脱水、饮水不足、尿崩症；降低常见于呕吐、腹泻、肾上腺皮质功能减退、利尿剂使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于脱水、代谢性酸中毒；降低常见于呕吐、胃液丢失、代谢性碱中毒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水；降低常见于营养不良、腹泻、糖尿病、反刍动物低镁血症</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于心肌损伤、肝细胞损伤、肌肉损伤、溶血、肿瘤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、肠道疾病、糖皮质激素影响</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、剧烈运动、肌内注射、心肌损伤、长时间躺卧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于慢性炎症、感染、免疫介导性疾病、肿瘤、脱水；降低常见于免疫缺陷、失血、蛋白丢失性肠病</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞摄取或结合胆红素障碍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于门静脉短路、肝功能衰竭、尿素循环障碍、高蛋白饮食</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、糖皮质激素影响</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于组织缺氧、休克、败血症、剧烈运动、肝功能不全</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呼吸性碱中毒；降低常见于代谢性酸中毒、呼吸性酸中毒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于肝功能不全、门静脉短路、胆汁淤积</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于餐后采血、糖尿病、甲状腺功能减退、胰腺炎、原发性高脂血症；降低常见于营养不良、吸收不良</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）＜10mg/L：正常;
（2）10-30mg/L：轻度炎症，建议结合临床复查;
（3）＞30mg/L：明显的全身性炎症反应</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）＜5ug/mL：正常;
（2）5-20ug/mL：轻度炎症，建议结合临床复查;
（3）＞20ug/mL：明显的全身性炎症反应</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）阴性 (-)：抗体水平不足，建议接种疫苗;
（2）弱阳性 (+)：抗体水平偏低，建议加强免疫;
（3）阳性 (++)：抗体水平具有保护力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬细小病毒抗原;
（2）阳性 (+)：检出犬细小病毒抗原，提示感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬瘟热病毒抗原;
（2）阳性 (+)：检出犬瘟热病毒抗原，提示感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬冠状病毒抗原;
（2）阳性 (+)：检出犬冠状病毒抗原，提示感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）＜3.5ug/L：正常;
（2）3.5-5.3ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞5.3ug/L：阳性  胰腺炎可能性高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）＜200ug/L：正常;
（2）200-400ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞400ug/L：阳性  胰腺炎可能性高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、严重肝细胞坏死；降低常见于急性肝细胞损伤早期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫冠状病毒抗原;
（2）阳性 (+)：检出猫冠状病毒抗原，提示感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫疱疹病毒抗原;
（2）阳性 (+)：检出猫疱疹病毒抗原，提示感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫瘟热病毒抗原;
（2）阳性 (+)：检出猫瘟热病毒抗原，提示感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低值：妨碍骨的钙化，甚至可使骨盐溶解，影响成骨作用；
高值：钙和磷以骨盐形式沉积于骨组织，容易出现软组织（血管、皮肤、肌肉）钙化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阴离子间隙用于判断代谢性酸中毒的类型；
升高常见于乳酸酸中毒、酮症酸中毒、肾功能衰竭、乙二醇中毒；
降低常见于低白蛋白血症</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）＜1ng/mL：基础水平，未排卵;
（2）1-5ng/mL：接近排卵;
（3）5-10ng/mL：排卵期，适宜配种;
（4）＞10ng/mL：排卵后或妊娠期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：甲状腺功能减退可能性高;
（2）1-4ug/dL：正常;
（3）＞4ug/dL：甲状腺功能亢进或药物影响</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于肾前性氮质血症、消化道出血、高蛋白饮食；降低常见于肝功能不全、低蛋白饮食</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>降低（低于27）常见于肾上腺皮质功能减退、尿路阻塞、严重胃肠道疾病</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于球蛋白减少；降低常见于白蛋白减少或球蛋白增多，如慢性炎症、猫传染性腹膜炎</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高常见于心脑血管疾病、肾功能不全、维生素B12或叶酸缺乏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>延长：内源性凝血因子缺乏、血友病、弥散性血管内凝血、抗凝剂影响；
缩短：高凝状态、血栓形成倾向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>延长：纤维蛋白原减少或异常、肝素等抗凝物质存在；
缩短：高纤维蛋白原状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>延长：外源性凝血因子缺乏、肝功能不全、维生素K缺乏、灭鼠药中毒；
缩短：高凝状态、血栓形成倾向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升高：炎症、感染、组织损伤、妊娠；
降低：弥散性血管内凝血、严重肝病、大量失血</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）＜900pmol/L：心脏疾病可能性低;
（2）900-1800pmol/L：疑似 建议进一步心脏检查;
（3）＞1800pmol/L：阳性  心脏疾病可能性高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）＜100pmol/L：心脏疾病可能性低;
（2）100-270pmol/L：疑似 建议进一步心脏检查;
（3）＞270pmol/L：阳性  心脏疾病可能性高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：肾上腺皮质功能减退可能;
（2）1-6ug/dL：正常;
（3）＞6ug/dL：应激或肾上腺皮质功能亢进可能（建议功能试验确认）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）＜14ug/dL：阴性 (-);
（2）14-20ug/dL：疑似 疑似肾脏异常（建议进一步检查）;
（3）＞20ug/dL：阳性  患肾脏疾病可能性高;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫白血病病毒抗原;
（2）阳性 (+)：检出猫白血病病毒抗原，提示感染（建议复查确认）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuenorPinyin</name>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RRSelectAgeDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幼  年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成  年</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RRSelectVarietyDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出厂参考范围数据仅供参考，请依据具体使用场景调整和建立适合的参考范围。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RRSetDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保 存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生化检测查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生化质控查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>免疫检测查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>局域网</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报错查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultOutputDialog</name>
    <message>
        <source>雄性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雌性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>岁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>溶血</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂血</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>观察期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阴性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>偏高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发情期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>间情期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>疑似</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输 出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>演示用检测结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      &#x3000;        演示用检测结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验项目       检验结果  提示  参考范围   单位
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultTableDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病历号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SampleTypeSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全血</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血清</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血浆</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectCommonTypeDialog</name>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新增</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认删除常用种类</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有常用种类！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectControlTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血清基质质控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非血清基质质控</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectLanguageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectLotDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectPatienttypeDialog</name>
    <message>
        <source>同一宠物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他宠物</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectSexDialog</name>
    <message>
        <source>雄  性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雌  性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中  性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未  知</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectSpeciesDialog</name>
    <message>
        <source>取 消 检 测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectSwatchTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血  清</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全  血</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全血</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血清</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血浆</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectTestModeDialog</name>
    <message>
        <source>标准检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快速检测</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectTestsDialog</name>
    <message>
        <source>下 一 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请任意选择两个项目:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请任意选择三个项目:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定检测%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定检测%1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择两个项目!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择三个项目!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceContact</name>
    <message>
        <source>请联系当地经销商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>或%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetCompensateDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*医院名称：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*手机号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*经销商公司名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提 交</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请准确填写经销商公司名称，无经销商请填写“无”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请确认信息无误，以便货物正确送达</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入信息！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetDebugDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>范围:-9.00至9.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进  舱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出  舱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取定位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>凝血参数设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>延时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正向启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反向启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出厂值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>氙灯测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>强制曝光</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请关闭舱门!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请放入盘片!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请停止电机转动!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否进行温度校正?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：0202!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：0203!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：0214!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请启动电机!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机异常!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请联系当地经销商。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请联系当地经销商或</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未放入盘片!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调试成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请取出盘片!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetLanguageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingUserInfoDialog</name>
    <message>
        <source>开启权限管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑账户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启“账户管理”将开启设备登录权限功能，确认开启？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启成功，重启后生效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭成功，重启后生效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowLongPictureDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowUserInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删 除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通用户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择有效数据后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认删除当前行</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShutDownDialog</name>
    <message>
        <source>请关闭电源</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundSetDialog</name>
    <message>
        <source>静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示音</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpecialUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeciesAddDialog</name>
    <message>
        <source>猫</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>狗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>牛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兔子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>山羊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猴子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入新增种类名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已有&apos;%1&apos;种类</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入新增种类:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeciesDelDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只有一种种类，不能删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定删除&apos;%1&apos;种类</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeciesSetDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加种类</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除种类</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复出厂值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常用种类</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复出厂设置将重置所有种类</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SqliteInterface</name>
    <message>
        <source>演示盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大综合检查盘片(25+7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手术前检测盘片(7+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupFault</name>
    <message>
        <source>故障码：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>或</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温馨提示：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测到当前环境温度低于15℃，建议在15℃以上使用仪器，以保证控制系统的正常工作。请点击是以继续操作。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemSettingDialog</name>
    <message>
        <source>生化设备信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通  讯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声音设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>波特率设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 报告单 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调  试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定标修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新定标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触摸屏校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>免疫设备信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试剂价格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>局域网设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将恢复至出厂设置，是否恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数将恢复至出厂，是否恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件解析失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>电机转速异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请关机重启仪器后，使用新盘片重新检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光学窗口脏污</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件运行异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血样量不足，或微小凝块堵塞通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请确认加样量充足、样本无凝块后，使用新盘片重新检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本与稀释液加反，或两者加样量不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请按说明书加入样本和稀释液后，使用新盘片重新检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>稀释液量不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请加入足量稀释液后，使用新盘片重新检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘片异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本严重溶血</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请重新采集样本后，使用新盘片重新检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光源故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本严重脂血</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本凝集或红细胞压积过高，堵塞通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请重新采集抗凝样本，或离心后取血浆，使用新盘片重新检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘片异常，疑似运输或储存温度超出2-8℃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请使用2-8℃储存的新盘片重新检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>稀释液过多</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请按说明书加入定量稀释液后，使用新盘片重新检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本异常，干扰氨测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全盘数值异常，疑似样本稀释超过1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请使用未经稀释的样本，以新盘片重新检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测数据异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请在15℃以上的环境中使用仪器，待温度稳定后使用新盘片重新检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未检测到盘片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请放入盘片后重新检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测异常中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测已取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本次检测已取消，已使用的盘片不能再次检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每月保养提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请用清洁海绵擦拭光学窗口和仓门，以保证检测结果准确。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请使用新盘片重新检测。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障重复出现，请联系售后服务。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请使用新盘片重新检测，如故障仍然出现，请联系售后服务。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请联系售后服务。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TouchScreenTestDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触摸屏校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触摸存在偏移，请重新校准！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TsCalibrateDialog</name>
    <message>
        <source>请等待......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放开后继续</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准失败，请重新点取红色方块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点取红色方块</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwoChoiceDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwoOptionDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>特殊项目</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网  络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>局域网</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserRegistrationDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保 存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入1~10位字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理员账户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>两次输入的密码不一致，请确认后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该账户已存在，请确认后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserVerificationDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账户和密码不匹配，请确认后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VXLWiFiButton</name>
    <message>
        <source>已连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安全</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开放</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VX_HttpServerModule</name>
    <message>
        <source>血清</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血浆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全血</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WiFiConfigureDialog</name>
    <message>
        <source>没有连接网络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜 索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误!请重新连接!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未搜索到无线网络</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WiFiPasswordDialog</name>
    <message>
        <source>删除网络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修 改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连 接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取 消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>myMessageBox</name>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>myMessageBoxtwo</name>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>netlisDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连 接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP SOCKET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP POST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标端口号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请稍候</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备未检测到可用IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入端口号!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入目标IP地址!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备IP格式不正确!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功连接至目标地址！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接至目标地址！ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有线网络已关闭：无线网络已连接</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>netsetDialog</name>
    <message>
        <source>返 回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连 接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地MAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设  置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切  换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换成功!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pcconnect</name>
    <message>
        <source>上传完成!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>queryDialog</name>
    <message>
        <source>病  历  号：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>testLanguageCustomDialog</name>
    <message>
        <source>英文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>updateInterface</name>
    <message>
        <source>更新说明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
