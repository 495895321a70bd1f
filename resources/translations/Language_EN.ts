<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>A4Page</name>
    <message>
        <source>打印中</source>
        <translation>Printing</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>英式单位</source>
        <translation>Conventional units</translation>
    </message>
    <message>
        <source>国际单位</source>
        <translation>SI units</translation>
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
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>BunSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>系数:</source>
        <translation>Factor:</translation>
    </message>
    <message>
        <source>系数无效，请重新输入</source>
        <translation>Invalid factor, please re-enter</translation>
    </message>
    <message>
        <source>如果修改定标系数</source>
        <translation>If the calibration factors are changed</translation>
    </message>
    <message>
        <source>需要重新做质控检测</source>
        <translation>QC tests must be run again</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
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
        <translation>Cancelling the test, please wait</translation>
    </message>
</context>
<context>
    <name>CheckCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Print test page</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Hospital name</translation>
    </message>
    <message>
        <source>种类设置</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>单  位</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>项目语言</source>
        <translation>Test language</translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>No external printer found</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Please reconnect the printer cable</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Out of paper, please replace the paper roll</translation>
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
        <translation>Cancel Test</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>是否提交补盘申请？</source>
        <translation>Submit a replacement-disc request?</translation>
    </message>
    <message>
        <source>提交中</source>
        <translation>Submitting</translation>
    </message>
    <message>
        <source>提交成功！</source>
        <translation>Submitted successfully!</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Cancel the test? Once confirmed the disc is void!</translation>
    </message>
    <message>
        <source>请联系当地经销商申请补盘。</source>
        <translation>Please ask your local dealer for a replacement disc.</translation>
    </message>
    <message>
        <source>请联系</source>
        <translation>Please contact </translation>
    </message>
    <message>
        <source>或当地经销商申请补盘。</source>
        <translation> or your local dealer for a replacement disc.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>The device is offline and cannot submit. Please ask your local dealer for a replacement disc, and connect under [Settings]-[Communication] to submit next time.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系%1或当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>The device is offline and cannot submit. Please ask %1 or your local dealer for a replacement disc, and connect under [Settings]-[Communication] to submit next time.</translation>
    </message>
    <message>
        <source>未提交成功，请联系当地经销商申请补盘。</source>
        <translation>Submission failed. Please ask your local dealer for a replacement disc.</translation>
    </message>
    <message>
        <source>未提交成功，请联系</source>
        <translation>Submission failed. Please contact </translation>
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
        <translation>Next</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>宠物种类:</source>
        <translation>Species:</translation>
    </message>
    <message>
        <source>宠物昵称:</source>
        <translation>Patient:</translation>
    </message>
    <message>
        <source>病历号:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Sample:</translation>
    </message>
    <message>
        <source>宠物性别:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>宠物年龄:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>检测时间:</source>
        <translation>Tested:</translation>
    </message>
    <message>
        <source>样本状态:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Error code: %1</translation>
    </message>
    <message>
        <source>备注：样本混匀不充分，结果仅供参考</source>
        <translation>Remark: sample mixing incomplete; results for reference only</translation>
    </message>
    <message>
        <source>备注：检测过程中温度异常，结果仅供参考</source>
        <translation>Remark: abnormal temperature during the test; results for reference only</translation>
    </message>
    <message>
        <source>样本是否使用EDTA抗凝管采集？</source>
        <translation>Was the sample collected in an EDTA tube?</translation>
    </message>
    <message>
        <source>备注：EDTA抗凝样本，结果仅供参考</source>
        <translation>Remark: EDTA sample; results for reference only</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Please take out the disc</translation>
    </message>
</context>
<context>
    <name>ChkTypeSelectDialog</name>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Preanesthetic Profile (7+3)</translation>
    </message>
    <message>
        <source>电解质内部检测盘片</source>
        <translation>Electrolyte Internal Disc</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>No records found!</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>导  出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>删  除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Please insert a USB stick</translation>
    </message>
    <message>
        <source>文件已经存在，是否替换现有文件</source>
        <translation>The file already exists. Replace it?</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>确定删除?</source>
        <translation>Delete?</translation>
    </message>
    <message>
        <source>删除后无法恢复</source>
        <translation>This cannot be undone</translation>
    </message>
    <message>
        <source>设备将会重启</source>
        <translation>The device will restart</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Delete failed</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Deleted successfully</translation>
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
        <translation>Start date:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>DateTimeSelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Start:</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>自动同步</source>
        <translation>Auto sync</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Time:</translation>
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
        <translation>The system date and time are wrong. Please set the current date and time.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Saved!</translation>
    </message>
</context>
<context>
    <name>DebugAgingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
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
        <translation>Last server sync: %1</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>Device No.:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Please set up the network on the communication page</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>The update file is not fully downloaded yet. Please update later.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>Already the latest version!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Network disconnected. Please reconnect.</translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>New version found, please update</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Update successful!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Update failed!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Results cannot be uploaded to the server without agreeing to the privacy policy. Agree to the privacy policy?</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Compressing</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Upload failed!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Upload successful!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Upload timed out!</translation>
    </message>
</context>
<context>
    <name>DialogRebootTip</name>
    <message>
        <source>取 消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>您已开机超过24小时,设备将在倒计时结束后自动重启。如不想重启，请及时点击取消</source>
        <translation>The analyzer has been on for more than 24 hours and restarts when the countdown ends. To keep it running, press Cancel.</translation>
    </message>
    <message>
        <source>倒计时:%1</source>
        <translation>Countdown: %1</translation>
    </message>
</context>
<context>
    <name>DiscCodeDialog</name>
    <message>
        <source>建议使用抗凝血浆、血清
溶血样本可能导致异常结果</source>
        <translation>Anticoagulated plasma or serum advised
Haemolysed samples may give abnormal results</translation>
    </message>
    <message>
        <source>建议使用肝素锂抗凝管采血
采血后立即检测
无需添加稀释液
请勿使用溶血样本</source>
        <translation>Collect in lithium-heparin tubes
Test at once after collection
No diluent needed
Do not use haemolysed samples</translation>
    </message>
    <message>
        <source>样本：请使用血浆或血清
样本加样量：100uL
样本制备完成后请立即检测</source>
        <translation>Sample: plasma or serum
Sample volume: 100uL
Test as soon as the sample is ready</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>请扫描盘片信息</source>
        <translation>Please scan the disc code</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Fault code: 0212</translation>
    </message>
    <message>
        <source>盘片已过期,请更换盘片</source>
        <translation>The disc has expired. Please use another disc.</translation>
    </message>
    <message>
        <source>当前软件版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成软件升级。</source>
        <translation>The software is not the latest version. Please update it under Settings → Device information.</translation>
    </message>
    <message>
        <source>演示二维码无法使用，请重新扫描</source>
        <translation>A demo code cannot be used. Please scan again.</translation>
    </message>
    <message>
        <source>请扫描铝箔袋上二维码</source>
        <translation>Please scan the code on the foil bag</translation>
    </message>
    <message>
        <source>盘片二维码已使用过,请勿重复扫描</source>
        <translation>This disc code has already been used. Do not scan it again.</translation>
    </message>
    <message>
        <source>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</source>
        <translation>Hardware 1 is not the latest version. Please update it under Settings → Device information.</translation>
    </message>
    <message>
        <source>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</source>
        <translation>Hardware 2 is not the latest version. Please update it under Settings → Device information.</translation>
    </message>
    <message>
        <source>首次使用“凝血四项检测盘片”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Before the first coagulation 4-item disc, adjust the device with adjustment disc a as its instructions describe.</translation>
    </message>
    <message>
        <source>首次使用“凝血检查盘片(4)”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Before the first coagulation disc (4), adjust the device with adjustment disc a as its instructions describe.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>The code is not valid. Please scan again.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;?</source>
        <translation>Test &quot;%1&quot;?</translation>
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
        <translation>Symbols</translation>
    </message>
</context>
<context>
    <name>ErrInfoDialog</name>
    <message>
        <source>错误码:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Explain</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>PageUp</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>PageDown</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Neuter</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>第 一 步</source>
        <translation>Step 1</translation>
    </message>
    <message>
        <source>第 二 步</source>
        <translation>Step 2</translation>
    </message>
    <message>
        <source>第 三 步</source>
        <translation>Step 3</translation>
    </message>
</context>
<context>
    <name>ImmCardCheck</name>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Was the card incubated outside the analyzer at 37 °C for 15 minutes?
(Keep strictly to this time, or the test may fail.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Was the card incubated outside the analyzer at 37 °C for 10 minutes?
(Keep strictly to this time, or the test may fail.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Was the card incubated at room temperature for 10 minutes after adding the sample?
(Keep strictly to this time, or the test may fail.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Was the card incubated at room temperature for 15 minutes after adding the sample?
(Keep strictly to this time, or the test may fail.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测
再室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Protected from light, diluent incubated 5 min, sample added,
then incubated 10 minutes at room temperature?
(Keep strictly to this time, or the test may fail.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外孵育%1分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Was the card incubated outside the analyzer for %1 minutes?
(Keep strictly to this time, or the test may fail.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Protected from light, diluent incubated 5 min before adding the sample?
(Keep strictly to this time, or the test may fail.)</translation>
    </message>
    <message>
        <source>犬C-反应蛋白</source>
        <translation>Canine C-reactive protein</translation>
    </message>
    <message>
        <source>猫血清淀粉样蛋白A</source>
        <translation>Feline serum amyloid A</translation>
    </message>
    <message>
        <source>犬瘟热病毒抗体</source>
        <translation>Canine distemper virus antibody</translation>
    </message>
    <message>
        <source>犬细小病毒抗体</source>
        <translation>Canine parvovirus antibody</translation>
    </message>
    <message>
        <source>猫瘟热病毒抗体</source>
        <translation>Feline panleukopenia virus antibody</translation>
    </message>
    <message>
        <source>猫疱疹病毒抗体</source>
        <translation>Feline herpesvirus antibody</translation>
    </message>
    <message>
        <source>猫杯状病毒抗体</source>
        <translation>Feline calicivirus antibody</translation>
    </message>
    <message>
        <source>犬细小病毒</source>
        <translation>Canine parvovirus</translation>
    </message>
    <message>
        <source>犬瘟热病毒</source>
        <translation>Canine distemper virus</translation>
    </message>
    <message>
        <source>犬冠状病毒</source>
        <translation>Canine coronavirus</translation>
    </message>
    <message>
        <source>犬孕酮</source>
        <translation>Canine progesterone</translation>
    </message>
    <message>
        <source>猫胰腺特异性脂肪酶</source>
        <translation>Feline pancreas-specific lipase</translation>
    </message>
    <message>
        <source>犬胰腺特异性脂肪酶</source>
        <translation>Canine pancreas-specific lipase</translation>
    </message>
    <message>
        <source>猫冠状病毒</source>
        <translation>Feline coronavirus</translation>
    </message>
    <message>
        <source>猫疱疹病毒</source>
        <translation>Feline herpesvirus</translation>
    </message>
    <message>
        <source>猫瘟热病毒</source>
        <translation>Feline panleukopenia virus</translation>
    </message>
    <message>
        <source>犬总甲状腺素</source>
        <translation>Canine total thyroxine</translation>
    </message>
    <message>
        <source>犬B型脑钠肽前体</source>
        <translation>Canine NT-proBNP</translation>
    </message>
    <message>
        <source>猫B型脑钠肽前体</source>
        <translation>Feline NT-proBNP</translation>
    </message>
    <message>
        <source>皮质醇</source>
        <translation>Cortisol</translation>
    </message>
    <message>
        <source>对称二甲基精氨酸</source>
        <translation>Symmetric dimethylarginine</translation>
    </message>
    <message>
        <source>猫白血病抗原</source>
        <translation>Feline leukaemia virus antigen</translation>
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
        <translation>Cancelling the test, please wait</translation>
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
        <translation>Cancel Test</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Cancel the test? Once confirmed the card is void!</translation>
    </message>
</context>
<context>
    <name>ImmCheckResultDialog</name>
    <message>
        <source>0401 通讯故障</source>
        <translation>0401 Communication fault</translation>
    </message>
    <message>
        <source>0402 通讯线已断开，请重新连接</source>
        <translation>0402 Cable disconnected, please reconnect</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Species: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Patient: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Owner: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Gender: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Age: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Sample type: %1</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Card lot: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Test item</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Result hint</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Interpretation of %1 result</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Report time: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Examined by: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Reviewed by: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>This result applies to this sample only</translation>
    </message>
    <message>
        <source>是否继续“快速检测”？</source>
        <translation>Continue with quick test?</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Fault code: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Cable disconnected, please reconnect</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Immunoassay Test Report</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Species: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Patient: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Owner: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Gender: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Age: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Sample type: %1</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Card lot: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Submitted:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Tested: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Printed: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Reference range</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Remark: as the diagnosis of a case is complex and individual, this interpretation is for reference only and is no sole basis for a diagnosis.</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Submitted by:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Tested by:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Reviewed by:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Note: this result applies to this sample only</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Mild infection</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Moderate infection</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Severe infection</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Inflammation</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Serious infection</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Low antibody level</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Medium antibody level</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>High antibody level</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Weak positive</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Strong positive</translation>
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
        <translation>Elevated</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Low normal</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Suspect</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP normal</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Suspected cardiac dysfunction, further examination advised</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Further cardiac examination advised</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Adrenocortical dysfunction, judge with other tests</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Adrenocortical dysfunction, judge with signs and other results</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Suspected renal abnormality (examine further)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Renal disease likely</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>High infection risk (examine further)</translation>
    </message>
    <message>
        <source>&lt;%1mg/L 正常</source>
        <translation>&lt;%1mg/L Normal</translation>
    </message>
    <message>
        <source>%1-%2mg/L 轻度感染</source>
        <translation>%1-%2mg/L Mild infection</translation>
    </message>
    <message>
        <source>%1-%2mg/L 中度感染</source>
        <translation>%1-%2mg/L Moderate infection</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 重度感染</source>
        <translation>&gt;%1mg/L Severe infection</translation>
    </message>
    <message>
        <source>%1-%2mg/L 观察期</source>
        <translation>%1-%2mg/L Observation</translation>
    </message>
    <message>
        <source>%1-%2mg/L 炎症期</source>
        <translation>%1-%2mg/L Inflammation</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 严重感染</source>
        <translation>&gt;%1mg/L Serious infection</translation>
    </message>
    <message>
        <source>&lt;%1IU/L 阴性</source>
        <translation>&lt;%1IU/L Negative</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平低</source>
        <translation>%1-%2IU/L Low antibody level</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平中等</source>
        <translation>%1-%2IU/L Medium antibody level</translation>
    </message>
    <message>
        <source>≥%1IU/L 抗体水平高</source>
        <translation>≥%1IU/L High antibody level</translation>
    </message>
    <message>
        <source>≤%1ug/mL 阴性</source>
        <translation>≤%1ug/mL Negative</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 弱阳性</source>
        <translation>&gt;%1ug/mL Weak positive</translation>
    </message>
    <message>
        <source>≥%1ug/mL 阳性</source>
        <translation>≥%1ug/mL Positive</translation>
    </message>
    <message>
        <source>≥%1ug/mL 强阳性</source>
        <translation>≥%1ug/mL Strong positive</translation>
    </message>
    <message>
        <source>&lt;%1ug/L 正常</source>
        <translation>&lt;%1ug/L Normal</translation>
    </message>
    <message>
        <source>%1-%2ug/L 偏高</source>
        <translation>%1-%2ug/L Elevated</translation>
    </message>
    <message>
        <source>%1-%2ug/L 阳性</source>
        <translation>%1-%2ug/L Positive</translation>
    </message>
    <message>
        <source>&gt;%1ug/L 强阳性</source>
        <translation>&gt;%1ug/L Strong positive</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 阳性</source>
        <translation>&gt;%1ug/mL Positive</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 强阳性</source>
        <translation>&gt;%1ug/mL Strong positive</translation>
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
        <translation>&lt;%1nmol/L Low</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常偏低</source>
        <translation>%1-%2nmol/L Low normal</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常</source>
        <translation>%1-%2nmol/L Normal</translation>
    </message>
    <message>
        <source>&gt;%1nmol/L 偏高</source>
        <translation>&gt;%1nmol/L Elevated</translation>
    </message>
    <message>
        <source>&lt;%1pmol/L B型脑钠肽前体浓度正常</source>
        <translation>&lt;%1pmol/L NT-proBNP normal</translation>
    </message>
    <message>
        <source>%1-%2pmol/L 心功能异常 浓度含量较高建议进一步检查</source>
        <translation>%1-%2pmol/L Cardiac dysfunction, high level, further examination advised</translation>
    </message>
    <message>
        <source>&gt;%1pmol/L 阳性</source>
        <translation>&gt;%1pmol/L Positive</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 肾上腺皮质功能异常，建议结合其它检查仪器判断</source>
        <translation>&lt;%1ng/mL Adrenocortical dysfunction, judging with other instruments&apos; results is advised</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 正常</source>
        <translation>%1-%2ng/mL Normal</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断</source>
        <translation>&gt;%1ng/mL Adrenocortical dysfunction, judging with clinical signs and other results is advised</translation>
    </message>
    <message>
        <source>&lt;%1ug/dL 阴性</source>
        <translation>&lt;%1ug/dL Negative</translation>
    </message>
    <message>
        <source>%1-%2ug/dL 疑似肾脏异常（建议进一步检查）</source>
        <translation>%1-%2ug/dL Suspected renal abnormality (further examination advised)</translation>
    </message>
    <message>
        <source>&gt;%1ug/dL 患肾脏疾病可能性高</source>
        <translation>&gt;%1ug/dL Renal disease likely</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 阴性</source>
        <translation>&lt;%1ng/mL Negative</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 感染风险高(需进一步检查)</source>
        <translation>%1-%2ng/mL High infection risk (further examination needed)</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 阳性</source>
        <translation>&gt;%1ng/mL Positive</translation>
    </message>
    <message>
        <source>请联系当地经销商或%1</source>
        <translation>Please contact your local dealer or %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Please contact your local dealer</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Test item: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Result: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Result hint: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Report time: %1</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancel Test</translation>
    </message>
    <message>
        <source>请扫描检测卡信息</source>
        <translation>Please scan the test card code</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Fault code: 0212</translation>
    </message>
    <message>
        <source>检测卡已过期,请更换检测卡</source>
        <translation>The card has expired. Please use another card.</translation>
    </message>
    <message>
        <source>检测卡二维码已使用过,请勿重复扫描</source>
        <translation>This card code has already been used. Do not scan it again.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>The code is not valid. Please scan again.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;</source>
        <translation>Test &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>ImmDeviceInfoDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Upload</translation>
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
        <translation>Update</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>Device No.:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Please set up the network on the communication page</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>The update file is not fully downloaded yet. Please update later.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>Already the latest version!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Network disconnected. Please reconnect.</translation>
    </message>
    <message>
        <source>免疫硬件发现新版本,请更新</source>
        <translation>New immune hardware version found, please update</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Update successful!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Update failed!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>Communication cable disconnected. Please reconnect!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>Communication fault!</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Compressing</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Upload failed!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Upload successful!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Upload timed out!</translation>
    </message>
</context>
<context>
    <name>ImmFaultBox</name>
    <message>
        <source>故障码：0401</source>
        <translation>Fault code: 0401</translation>
    </message>
    <message>
        <source>通讯故障</source>
        <translation>Communication fault</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Fault code: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Cable disconnected, please reconnect</translation>
    </message>
    <message>
        <source>故障码：0004</source>
        <translation>Fault code: 0004</translation>
    </message>
    <message>
        <source>请联系当地经销商或</source>
        <translation>Please contact your local dealer or</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Please contact your local dealer</translation>
    </message>
    <message>
        <source>故障码：0405</source>
        <translation>Fault code: 0405</translation>
    </message>
    <message>
        <source>故障码：0406</source>
        <translation>Fault code: 0406</translation>
    </message>
    <message>
        <source>故障码：0407</source>
        <translation>Fault code: 0407</translation>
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
        <translation>Next</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Tray moving out...</translation>
    </message>
    <message>
        <source>请将检测卡放入机器</source>
        <translation>Please put the test card in</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Tray moving in...</translation>
    </message>
</context>
<context>
    <name>ImmPatientInformationDialog</name>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Cancel the test? Once confirmed the card is void!</translation>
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
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancel Test</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Whole blood</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Serum</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>粪  便</source>
        <translation>Feces</translation>
    </message>
    <message>
        <source>结膜上皮细胞 </source>
        <translation>Conjunctival cells</translation>
    </message>
    <message>
        <source>口腔上皮细胞 </source>
        <translation>Oral cells</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Whole blood</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Serum</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>粪便</source>
        <translation>Feces</translation>
    </message>
    <message>
        <source>结膜上皮细胞</source>
        <translation>Conjunctival epithelial cells</translation>
    </message>
    <message>
        <source>口腔上皮细胞</source>
        <translation>Oral epithelial cells</translation>
    </message>
</context>
<context>
    <name>InHubSettingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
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
        <translation>Saved</translation>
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
        <translation>Next</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancel Test</translation>
    </message>
    <message>
        <source>请输入质控品批号:</source>
        <translation>Control lot number:</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Cancel the test? The disc can then no longer be used!</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Enter password:</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Wrong password</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>生化检测</source>
        <translation>Biochemistry</translation>
    </message>
    <message>
        <source>免疫检测</source>
        <translation>Immunoassay</translation>
    </message>
    <message>
        <source>新品介绍</source>
        <translation>New products</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>生产老化</source>
        <translation>Burn-in</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Aging</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Error info</translation>
    </message>
    <message>
        <source>故障码:%1</source>
        <translation>Fault code: %1</translation>
    </message>
    <message>
        <source>免疫设备开机报错</source>
        <translation>Immunoassay module start-up fault </translation>
    </message>
    <message>
        <source>是否退出程序并关机？</source>
        <translation>Exit and switch off the analyzer?</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>软件发现新版本,请更新</source>
        <translation>New software version found, please update</translation>
    </message>
    <message>
        <source>硬件1发现新版本,请更新</source>
        <translation>New main board firmware found, please update</translation>
    </message>
    <message>
        <source>硬件2发现新版本,请更新</source>
        <translation>New FPGA firmware found, please update</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Software: </translation>
    </message>
    <message>
        <source>硬件1</source>
        <translation>Main board: </translation>
    </message>
    <message>
        <source>硬件2</source>
        <translation>FPGA: </translation>
    </message>
    <message>
        <source>免疫硬件</source>
        <translation>Immunoassay module: </translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>new version found, please update</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Update succeeded!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Update failed!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>The cable is disconnected. Please connect it again!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>Communication fault!</translation>
    </message>
    <message>
        <source>扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；</source>
        <translation>Scanner fault. Re-plug an external scanner; restart the device for the built-in one.</translation>
    </message>
    <message>
        <source>故障码：0302</source>
        <translation>Fault code: 0302</translation>
    </message>
    <message>
        <source>检测进行中，无法做质控</source>
        <translation>A test is in progress; QC is not possible</translation>
    </message>
    <message>
        <source>确认进行质控检测？</source>
        <translation>Start a QC test?</translation>
    </message>
    <message>
        <source>如做生化检测请返回主界面</source>
        <translation>For a biochemistry test, go back to the main screen</translation>
    </message>
    <message>
        <source>当前硬件版本1不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1升级。</source>
        <translation>Hardware 1 firmware is out of date. Please update it under &quot;System settings&quot; → &quot;Device information&quot;.</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Printing paper used up, please replace it</translation>
    </message>
</context>
<context>
    <name>Net3GConfigureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>连  接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>没有连接网络</source>
        <translation>No network connected</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Connected to the server</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Network connection failed</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Network connection lost</translation>
    </message>
    <message>
        <source>已拨号，未连接至服务器</source>
        <translation>Line up, no server</translation>
    </message>
</context>
<context>
    <name>NetworkSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>无线局域网</source>
        <translation>Wireless LAN</translation>
    </message>
    <message>
        <source>蜂窝网络</source>
        <translation>Cellular network</translation>
    </message>
</context>
<context>
    <name>NotStoredBox</name>
    <message>
        <source>结果未保存</source>
        <translation>Result not saved</translation>
    </message>
    <message>
        <source>数据库写入失败</source>
        <translation>Database write failed</translation>
    </message>
    <message>
        <source>请打印或抄录本次结果</source>
        <translation>Print or write down this result</translation>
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
        <translation>Input cannot exceed %1</translation>
    </message>
</context>
<context>
    <name>OperateSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>撕蓝膜提示</source>
        <translation>Peel-film tip</translation>
    </message>
    <message>
        <source>水盒盘提示</source>
        <translation>Water-tray tip</translation>
    </message>
    <message>
        <source>样本离心提示</source>
        <translation>Centrifuge tip</translation>
    </message>
</context>
<context>
    <name>OrganizationCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>医院名称：</source>
        <translation>Hospital:</translation>
    </message>
    <message>
        <source>手机号：</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>经销商公司名：</source>
        <translation>Dealer:</translation>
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
        <translation>Next</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Opening drawer...</translation>
    </message>
    <message>
        <source>请将盘片放入机器</source>
        <translation>Please put the disc into the drawer</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Closing drawer...</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Please contact your local dealer</translation>
    </message>
    <message>
        <source>或</source>
        <translation>or</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Fault code: %1</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商。</source>
        <translation>0304 Hardware fault. If the error repeats, stop the test and contact your local dealer.</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商或service@vextal.com。</source>
        <translation>0304 Hardware fault. If the error repeats, stop the test and contact your local dealer or service@vextal.com.</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       BIOCHEMISTRY REPORT</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Species: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Patient: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Owner: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Gender: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Age: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Sample: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Disc lot: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Report time: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Examined by: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Checked by: </translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Biochemistry Report</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>QC Report</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Species: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Patient: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Owner: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Gender: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Age: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Sample: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Disc lot: %1</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Control lot: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Submitted: </translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Tested: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Printed: %1</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Please take out the disc</translation>
    </message>
</context>
<context>
    <name>OutputSelectDialog</name>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Mild infection</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Moderate infection</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Severe infection</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Inflammation</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Serious infection</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Low antibody level</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Medium antibody level</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>High antibody level</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Weak positive</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Strong positive</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Elevated</translation>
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
        <translation>Low</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Low normal</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打  印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Cable upload</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Cloud upload</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>LIS upload</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>LAN hub</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>No external printer found</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Please reconnect the printer cable</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Out of paper, please replace the paper roll</translation>
    </message>
    <message>
        <source>打印完成</source>
        <translation>Printing complete</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>Print the result report?</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>No data cable connected!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Upload complete!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Please set up the network on the communication page</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Not connected to the target network!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Not connected to the target network!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Upload timed out!</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Remark: as the diagnosis of a case is complex and individual, this interpretation is for reference only and is no sole basis for a diagnosis.</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Species: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Patient: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Owner: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Gender: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Age: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Sample type: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Submitted:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Tested: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Printed: %1</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Submitted by:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Tested by:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Reviewed by:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Note: this result applies to this sample only</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Clinical significance</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Disc lot: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Result hint</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>备    注：%1</source>
        <translation>Remarks: %1</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Immunoassay Test Report</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Card lot: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Results cannot be uploaded to the server without agreeing to the privacy policy. Agree to the privacy policy?</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Uploading</translation>
    </message>
</context>
<context>
    <name>PanelTypeHelpDialog</name>
    <message>
        <source>跳  过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>上 一 步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Don&apos;t show again</translation>
    </message>
    <message>
        <source>盘片是否已撕掉蓝色膜?</source>
        <translation>Has the blue film been peeled off the disc?</translation>
    </message>
    <message>
        <source>释放稀释液</source>
        <translation>Release the diluent</translation>
    </message>
    <message>
        <source>将盘片平放在桌面上，用拇指按压稀释液按钮，直到听到“咔”的一声，稀释液即被释放。</source>
        <translation>Lay the disc flat on the bench and press the diluent button firmly with your thumb until it clicks: the diluent is released.</translation>
    </message>
    <message>
        <source>加入样本</source>
        <translation>Add the sample</translation>
    </message>
    <message>
        <source>用移液器吸取样本，垂直插入加样孔，缓慢注入至样本腔加满，不要产生气泡。</source>
        <translation>Draw up the sample with the pipette, insert it upright into the sample port and fill the sample chamber slowly, without bubbles.</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>现用密码:</source>
        <translation>Current password:</translation>
    </message>
    <message>
        <source>新密码:</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>确认新密码:</source>
        <translation>Confirm new password:</translation>
    </message>
    <message>
        <source>旧密码验证失败</source>
        <translation>The current password is wrong</translation>
    </message>
    <message>
        <source>两次输入的新密码不一致，请确认</source>
        <translation>The new passwords differ, please check</translation>
    </message>
    <message>
        <source>新旧密码不能相同</source>
        <translation>The new password must differ from the old one</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>The password must not be empty, please check and retry!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved successfully</translation>
    </message>
</context>
<context>
    <name>PatientInformationDialog</name>
    <message>
        <source>上 一 步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancel Test</translation>
    </message>
    <message>
        <source>*宠物种类：</source>
        <translation>*Species:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Patient:</translation>
    </message>
    <message>
        <source>*宠物年龄：</source>
        <translation>*Age:</translation>
    </message>
    <message>
        <source>病  历  号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>宠物性别：</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>带 * 为必填选项</source>
        <translation>Fields marked * are required</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Neuter</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>请输入宠物年龄</source>
        <translation>Please enter the age</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Cancel the test? Once confirmed the disc is void!</translation>
    </message>
</context>
<context>
    <name>PhoneticCfg</name>
    <message>
        <source>请确定已经安装中文字库</source>
        <translation>Please make sure the Chinese font is installed</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>请关闭电源</source>
        <translation>Please switch off the power</translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <source>我已阅读并同意《隐私政策》</source>
        <translation>I have read and agree to the privacy policy</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ProgressBarSplashScreen</name>
    <message>
        <source>环境温度较低时，系统升温时间会延长。</source>
        <translation>In a cold room, warming up takes longer.</translation>
    </message>
    <message>
        <source>系统升温中...</source>
        <translation>Warming up...</translation>
    </message>
    <message>
        <source>系统自检中...</source>
        <translation>System self-check...</translation>
    </message>
</context>
<context>
    <name>ProjectThread</name>
    <message>
        <source>初始状态</source>
        <translation>Initial state</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Test started</translation>
    </message>
    <message>
        <source>暂停检测</source>
        <translation>Test paused</translation>
    </message>
    <message>
        <source>初始化完毕</source>
        <translation>Initialization complete</translation>
    </message>
    <message>
        <source>混合中</source>
        <translation>Mixing</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>HDL-C混合中</source>
        <translation>HDL-C mixing</translation>
    </message>
    <message>
        <source>HDL-C检测中</source>
        <translation>HDL-C testing</translation>
    </message>
    <message>
        <source>检测完毕</source>
        <translation>Test complete</translation>
    </message>
    <message>
        <source>检测中止</source>
        <translation>Test aborted</translation>
    </message>
    <message>
        <source>iQC出错</source>
        <translation>iQC error</translation>
    </message>
    <message>
        <source>电机转速出错</source>
        <translation>Motor speed error</translation>
    </message>
    <message>
        <source>温度故障</source>
        <translation>Temperature fault</translation>
    </message>
    <message>
        <source>检测出错</source>
        <translation>Test error</translation>
    </message>
</context>
<context>
    <name>QCChkTypeSelectDialog</name>
    <message>
        <source>演示盘片</source>
        <translation>Reagent Disc for Demonstration</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Preanesthetic Panel</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Critical Care Panel</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Health checking Profile</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Electrolytes</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Liver &amp; Kidney Profile</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Kidney Profile</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Liver Profile</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Preanesthetic Panel Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Triple tests profile(3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Large Animal Diagnostics</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Ammonia test Profile</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Avian &amp; Reptile Panel</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>GLU &amp; Lipid &amp; HCY Profile</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Pancreatitis Profile</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Blood Gas Profile</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Diabetes Panel</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Kidney Profile</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>Equine Profile</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Electrolyte Quad Test Panel</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Health Checking Plus Profile</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>TBA Profile</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Comprehensive Profile(23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Comprehensive Profile(24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Canine Inflammation Profile</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Coagulation Profile (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Feline Inflammation Profile</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Inflammation Profile</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Comprehensive Diagnostic profile(20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Comprehensive Diagnostic profile(20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Critical Care profile (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Liver Profile (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Kidney Profile (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Preanaesthetic Plus  Profile (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Equine Profile(15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Electrolyte Profile (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Comprehensive Diagnostic Profile (19+5) </translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Health Check Plus Profile (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Health check Profile(14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Diabetes Profile (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Avian Reptilian Profile (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Large Animal Profile (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Canine Inflammation Profile (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Feline Inflammation Profile (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Coagulation Profile (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Liver &amp; Kidney Profile (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Inflammation Profile (6+2)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Health Check Profile (13+4)</translation>
    </message>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Pre-surgical disc (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Preanesthetic Plus Profile (9+2)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>没有质控项目！</source>
        <translation>No QC items!</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Upload finished!</translation>
    </message>
</context>
<context>
    <name>QCResultDialog</name>
    <message>
        <source>盘片批号: %1-</source>
        <translation>Disc lot: %1-</translation>
    </message>
    <message>
        <source>检验项目           检验结果            单位
</source>
        <translation>Item               Result              Unit
</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Report time: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>打 印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Disc lot: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>Print the result report?</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>No external printer found</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Unplug and replug the printer cable</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>QC Test Report</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>QC lot: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Disc lot: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Test time: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Print time: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Remarks:</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>没有质控批号！</source>
        <translation>No QC lot numbers!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>猫</source>
        <translation>Cat</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Dog</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Horse</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Cow</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Ox</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Rabbit</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Elephant</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Goat</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Monkey</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Sheep</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Pig</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Rat</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>东部箱龟</source>
        <translation>Common Box Turtle</translation>
    </message>
    <message>
        <source>中国水龙</source>
        <translation>Chinese Water Dragon</translation>
    </message>
    <message>
        <source>仓鼠</source>
        <translation>Hamster</translation>
    </message>
    <message>
        <source>和尚鹦鹉</source>
        <translation>Monk Parakeet</translation>
    </message>
    <message>
        <source>射纹龟</source>
        <translation>Radiated Tortoise</translation>
    </message>
    <message>
        <source>滑龟巴西龟</source>
        <translation>Slider Turtle</translation>
    </message>
    <message>
        <source>牡丹鹦鹉</source>
        <translation>Lovebird</translation>
    </message>
    <message>
        <source>玄凤鹦鹉</source>
        <translation>Cockatiel</translation>
    </message>
    <message>
        <source>玉米蛇</source>
        <translation>Corn Snake</translation>
    </message>
    <message>
        <source>石斑龟/蛋龟/草龟</source>
        <translation>Rock Turtle</translation>
    </message>
    <message>
        <source>红腿陆龟</source>
        <translation>Red-footed Tortoise</translation>
    </message>
    <message>
        <source>绿鬣蜥</source>
        <translation>Green Iguana</translation>
    </message>
    <message>
        <source>苏卡达陆龟</source>
        <translation>Sulcata Tortoise</translation>
    </message>
    <message>
        <source>蓝舌石龙子</source>
        <translation>Blue-tongued Skink</translation>
    </message>
    <message>
        <source>虎皮鹦鹉</source>
        <translation>Budgerigar</translation>
    </message>
    <message>
        <source>蜜袋鼯</source>
        <translation>Sugar Glider</translation>
    </message>
    <message>
        <source>豚鼠</source>
        <translation>Guinea Pig</translation>
    </message>
    <message>
        <source>豹纹陆龟</source>
        <translation>Leopard Tortoise</translation>
    </message>
    <message>
        <source>貂</source>
        <translation>Mink</translation>
    </message>
    <message>
        <source>金刚鹦鹉</source>
        <translation>Macaw</translation>
    </message>
    <message>
        <source>鬃狮蜥蜴</source>
        <translation>Bearded Dragon</translation>
    </message>
    <message>
        <source>鸽子</source>
        <translation>Pigeon</translation>
    </message>
    <message>
        <source>黄缘龟</source>
        <translation>Yellow-margined Box Turtle</translation>
    </message>
    <message>
        <source>黄金蟒</source>
        <translation>Golden Python</translation>
    </message>
    <message>
        <source>龙猫</source>
        <translation>Chinchilla</translation>
    </message>
    <message>
        <source>果糖胺反映动物近1-3周的平均血糖水平，不受单次采血时血糖波动的影响；
可结合下表评估糖尿病病畜的血糖控制效果：
果糖胺（umol/L）   正接受治疗糖尿病病畜的血糖控制效果
316-421            控制良好
421-473            控制一般
＞473              控制较差，需调整治疗方案
＜316              可能存在低血糖，需减少胰岛素用量</source>
        <translation>Fructosamine reflects the animal&apos;s mean blood glucose over the previous 1-3 weeks and is not affected by glucose fluctuations at a single sampling;
Use the table below to assess glycemic control in diabetic animals:
Fructosamine (umol/L)   Glycemic control in diabetic animals under treatment
316-421            Good control
421-473            Fair control
&gt;473               Poor control, adjust treatment
&lt;316               Possible hypoglycemia, reduce insulin dose</translation>
    </message>
    <message>
        <source>升高常见于脱水、慢性炎症、免疫介导性疾病、肿瘤；降低常见于营养不良、肝功能不全、肾病、失血、肠道蛋白丢失</source>
        <translation>Increased in dehydration, chronic inflammation, immune-mediated disease and neoplasia; decreased in malnutrition, hepatic insufficiency, renal disease, blood loss and intestinal protein loss</translation>
    </message>
    <message>
        <source>升高常见于脱水；降低常见于肝功能不全、肾小球疾病、蛋白丢失性肠病、营养不良、失血</source>
        <translation>Increased in dehydration; decreased in hepatic insufficiency, glomerular disease, protein-losing enteropathy, malnutrition and blood loss</translation>
    </message>
    <message>
        <source>升高常见于恶性肿瘤、甲状旁腺功能亢进、维生素D中毒、肾上腺皮质功能减退；降低常见于低白蛋白血症、急性胰腺炎、产后低钙血症、肾功能衰竭</source>
        <translation>Increased in malignancy, hyperparathyroidism, vitamin D toxicity and hypoadrenocorticism; decreased in hypoalbuminemia, acute pancreatitis, postpartum hypocalcemia and renal failure</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞损伤、胆道阻塞</source>
        <translation>Increased in hemolytic disease, hepatocellular injury and biliary obstruction</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝细胞损伤</source>
        <translation>Increased in cholestasis, biliary obstruction and hepatocellular injury</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、尿路阻塞；降低常见于肌肉量减少、恶病质</source>
        <translation>Increased in renal insufficiency, dehydration and urinary tract obstruction; decreased in reduced muscle mass and cachexia</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呕吐、呼吸性酸中毒代偿；降低常见于代谢性酸中毒、腹泻、肾功能衰竭、糖尿病酮症酸中毒</source>
        <translation>Increased in metabolic alkalosis, vomiting and compensation of respiratory acidosis; decreased in metabolic acidosis, diarrhea, renal failure and diabetic ketoacidosis</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、幼龄动物生长期、维生素D中毒、甲状旁腺功能减退；降低常见于甲状旁腺功能亢进、营养不良、糖尿病治疗期</source>
        <translation>Increased in renal insufficiency, growth in young animals, vitamin D toxicity and hypoparathyroidism; decreased in hyperparathyroidism, malnutrition and during diabetes treatment</translation>
    </message>
    <message>
        <source>升高常见于甲状腺功能减退、糖尿病、肾上腺皮质功能亢进、胆汁淤积、肾病综合征；降低常见于肝功能不全、蛋白丢失性肠病、营养不良</source>
        <translation>Increased in hypothyroidism, diabetes mellitus, hyperadrenocorticism, cholestasis and nephrotic syndrome; decreased in hepatic insufficiency, protein-losing enteropathy and malnutrition</translation>
    </message>
    <message>
        <source>升高常见于糖尿病、应激、肾上腺皮质功能亢进、药物影响；降低常见于胰岛素瘤、肝功能不全、败血症、幼龄动物饥饿</source>
        <translation>Increased in diabetes mellitus, stress, hyperadrenocorticism and drug effects; decreased in insulinoma, hepatic insufficiency, sepsis and starvation in young animals</translation>
    </message>
    <message>
        <source>升高常见于原发性肝细胞和肝胆系统疾病，代谢性紊乱，继发性肝脏疾病，药物影响</source>
        <translation>Increased in primary hepatocellular and hepatobiliary disease, metabolic disorders, secondary liver disease and drug effects</translation>
    </message>
    <message>
        <source>升高常见于肝细胞损伤、肌肉损伤、溶血</source>
        <translation>Increased in hepatocellular injury, muscle injury and hemolysis</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝胆疾病、糖皮质激素影响</source>
        <translation>Increased in cholestasis, biliary obstruction, hepatobiliary disease and glucocorticoid effects</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、骨骼生长或骨病、肾上腺皮质功能亢进、药物影响</source>
        <translation>Increased in cholestasis, bone growth or bone disease, hyperadrenocorticism and drug effects</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、高蛋白饮食、消化道出血；降低常见于肝功能不全、门静脉短路、低蛋白饮食、多尿</source>
        <translation>Increased in renal insufficiency, dehydration, high-protein diet and gastrointestinal bleeding; decreased in hepatic insufficiency, portosystemic shunt, low-protein diet and polyuria</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、痛风、组织大量分解、禽类脱水；降低常见于严重肝病</source>
        <translation>Increased in renal insufficiency, gout, extensive tissue breakdown and dehydration in birds; decreased in severe liver disease</translation>
    </message>
    <message>
        <source>升高常见于肾功能衰竭、尿路阻塞、肾上腺皮质功能减退、溶血；降低常见于呕吐、腹泻、利尿剂使用、厌食</source>
        <translation>Increased in renal failure, urinary tract obstruction, hypoadrenocorticism and hemolysis; decreased in vomiting, diarrhea, diuretic use and anorexia</translation>
    </message>
    <message>
        <source>升高常见于脱水、饮水不足、尿崩症；降低常见于呕吐、腹泻、肾上腺皮质功能减退、利尿剂使用</source>
        <translation>Increased in dehydration, inadequate water intake and diabetes insipidus; decreased in vomiting, diarrhea, hypoadrenocorticism and diuretic use</translation>
    </message>
    <message>
        <source>升高常见于脱水、代谢性酸中毒；降低常见于呕吐、胃液丢失、代谢性碱中毒</source>
        <translation>Increased in dehydration and metabolic acidosis; decreased in vomiting, loss of gastric fluid and metabolic alkalosis</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水；降低常见于营养不良、腹泻、糖尿病、反刍动物低镁血症</source>
        <translation>Increased in renal insufficiency and dehydration; decreased in malnutrition, diarrhea, diabetes mellitus and hypomagnesemia of ruminants</translation>
    </message>
    <message>
        <source>升高常见于心肌损伤、肝细胞损伤、肌肉损伤、溶血、肿瘤</source>
        <translation>Increased in myocardial injury, hepatocellular injury, muscle injury, hemolysis and neoplasia</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、肠道疾病、糖皮质激素影响</source>
        <translation>Increased in pancreatitis, renal insufficiency, intestinal disease and glucocorticoid effects</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、剧烈运动、肌内注射、心肌损伤、长时间躺卧</source>
        <translation>Increased in muscle injury, strenuous exercise, intramuscular injection, myocardial injury and prolonged recumbency</translation>
    </message>
    <message>
        <source>升高常见于慢性炎症、感染、免疫介导性疾病、肿瘤、脱水；降低常见于免疫缺陷、失血、蛋白丢失性肠病</source>
        <translation>Increased in chronic inflammation, infection, immune-mediated disease, neoplasia and dehydration; decreased in immunodeficiency, blood loss and protein-losing enteropathy</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞摄取或结合胆红素障碍</source>
        <translation>Increased in hemolytic disease and impaired hepatic uptake or conjugation of bilirubin</translation>
    </message>
    <message>
        <source>升高常见于门静脉短路、肝功能衰竭、尿素循环障碍、高蛋白饮食</source>
        <translation>Increased in portosystemic shunt, hepatic failure, urea cycle disorders and high-protein diet</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、糖皮质激素影响</source>
        <translation>Increased in pancreatitis, renal insufficiency and glucocorticoid effects</translation>
    </message>
    <message>
        <source>升高常见于组织缺氧、休克、败血症、剧烈运动、肝功能不全</source>
        <translation>Increased in tissue hypoxia, shock, sepsis, strenuous exercise and hepatic insufficiency</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呼吸性碱中毒；降低常见于代谢性酸中毒、呼吸性酸中毒</source>
        <translation>Increased in metabolic alkalosis and respiratory alkalosis; decreased in metabolic acidosis and respiratory acidosis</translation>
    </message>
    <message>
        <source>升高常见于肝功能不全、门静脉短路、胆汁淤积</source>
        <translation>Increased in hepatic insufficiency, portosystemic shunt and cholestasis</translation>
    </message>
    <message>
        <source>升高常见于餐后采血、糖尿病、甲状腺功能减退、胰腺炎、原发性高脂血症；降低常见于营养不良、吸收不良</source>
        <translation>Increased in postprandial sampling, diabetes mellitus, hypothyroidism, pancreatitis and primary hyperlipidemia; decreased in malnutrition and malabsorption</translation>
    </message>
    <message>
        <source>（1）＜10mg/L：正常;
（2）10-30mg/L：轻度炎症，建议结合临床复查;
（3）＞30mg/L：明显的全身性炎症反应</source>
        <translation>(1) &lt;10mg/L: Normal;
(2) 10-30mg/L: Mild inflammation, recheck with clinical findings advised;
(3) &gt;30mg/L: Marked systemic inflammatory response</translation>
    </message>
    <message>
        <source>（1）＜5ug/mL：正常;
（2）5-20ug/mL：轻度炎症，建议结合临床复查;
（3）＞20ug/mL：明显的全身性炎症反应</source>
        <translation>(1) &lt;5ug/mL: Normal;
(2) 5-20ug/mL: Mild inflammation, recheck with clinical findings advised;
(3) &gt;20ug/mL: Marked systemic inflammatory response</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：抗体水平不足，建议接种疫苗;
（2）弱阳性 (+)：抗体水平偏低，建议加强免疫;
（3）阳性 (++)：抗体水平具有保护力</source>
        <translation>(1) Negative (-): Insufficient antibody level, vaccination advised;
(2) Weak positive (+): Low antibody level, booster advised;
(3) Positive (++): Protective antibody level</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬细小病毒抗原;
（2）阳性 (+)：检出犬细小病毒抗原，提示感染</source>
        <translation>(1) Negative (-): Canine parvovirus antigen not detected;
(2) Positive (+): Canine parvovirus antigen detected, indicating infection</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬瘟热病毒抗原;
（2）阳性 (+)：检出犬瘟热病毒抗原，提示感染</source>
        <translation>(1) Negative (-): Canine distemper virus antigen not detected;
(2) Positive (+): Canine distemper virus antigen detected, indicating infection</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬冠状病毒抗原;
（2）阳性 (+)：检出犬冠状病毒抗原，提示感染</source>
        <translation>(1) Negative (-): Canine coronavirus antigen not detected;
(2) Positive (+): Canine coronavirus antigen detected, indicating infection</translation>
    </message>
    <message>
        <source>（1）＜3.5ug/L：正常;
（2）3.5-5.3ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞5.3ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;3.5ug/L: Normal;
(2) 3.5-5.3ug/L: Suspect, possible pancreatitis (recheck advised);
(3) &gt;5.3ug/L: Positive, pancreatitis likely</translation>
    </message>
    <message>
        <source>（1）＜200ug/L：正常;
（2）200-400ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞400ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;200ug/L: Normal;
(2) 200-400ug/L: Suspect, possible pancreatitis (recheck advised);
(3) &gt;400ug/L: Positive, pancreatitis likely</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、严重肝细胞坏死；降低常见于急性肝细胞损伤早期</source>
        <translation>Increased in muscle injury and severe hepatocellular necrosis; decreased in early acute hepatocellular injury</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫冠状病毒抗原;
（2）阳性 (+)：检出猫冠状病毒抗原，提示感染</source>
        <translation>(1) Negative (-): Feline coronavirus antigen not detected;
(2) Positive (+): Feline coronavirus antigen detected, indicating infection</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫疱疹病毒抗原;
（2）阳性 (+)：检出猫疱疹病毒抗原，提示感染</source>
        <translation>(1) Negative (-): Feline herpesvirus antigen not detected;
(2) Positive (+): Feline herpesvirus antigen detected, indicating infection</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫瘟热病毒抗原;
（2）阳性 (+)：检出猫瘟热病毒抗原，提示感染</source>
        <translation>(1) Negative (-): Feline panleukopenia virus antigen not detected;
(2) Positive (+): Feline panleukopenia virus antigen detected, indicating infection</translation>
    </message>
    <message>
        <source>低值：妨碍骨的钙化，甚至可使骨盐溶解，影响成骨作用；
高值：钙和磷以骨盐形式沉积于骨组织，容易出现软组织（血管、皮肤、肌肉）钙化</source>
        <translation>Low: impairs bone calcification, may even dissolve bone mineral and hinder bone formation;
High: calcium and phosphorus are deposited as bone mineral in bone tissue; soft-tissue (vessel, skin, muscle) calcification readily occurs</translation>
    </message>
    <message>
        <source>阴离子间隙用于判断代谢性酸中毒的类型；
升高常见于乳酸酸中毒、酮症酸中毒、肾功能衰竭、乙二醇中毒；
降低常见于低白蛋白血症</source>
        <translation>The anion gap helps classify metabolic acidosis;
Increased in lactic acidosis, ketoacidosis, renal failure and ethylene glycol poisoning;
Decreased in hypoalbuminemia</translation>
    </message>
    <message>
        <source>（1）＜1ng/mL：基础水平，未排卵;
（2）1-5ng/mL：接近排卵;
（3）5-10ng/mL：排卵期，适宜配种;
（4）＞10ng/mL：排卵后或妊娠期</source>
        <translation>(1) &lt;1ng/mL: Basal level, no ovulation;
(2) 1-5ng/mL: Approaching ovulation;
(3) 5-10ng/mL: Ovulation, suitable for breeding;
(4) &gt;10ng/mL: After ovulation or pregnancy</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：甲状腺功能减退可能性高;
（2）1-4ug/dL：正常;
（3）＞4ug/dL：甲状腺功能亢进或药物影响</source>
        <translation>(1) &lt;1ug/dL: Hypothyroidism likely;
(2) 1-4ug/dL: Normal;
(3) &gt;4ug/dL: Hyperthyroidism or drug effect</translation>
    </message>
    <message>
        <source>升高常见于肾前性氮质血症、消化道出血、高蛋白饮食；降低常见于肝功能不全、低蛋白饮食</source>
        <translation>Increased in prerenal azotemia, gastrointestinal bleeding and high-protein diet; decreased in hepatic insufficiency and low-protein diet</translation>
    </message>
    <message>
        <source>降低（低于27）常见于肾上腺皮质功能减退、尿路阻塞、严重胃肠道疾病</source>
        <translation>Decreased (below 27) in hypoadrenocorticism, urinary tract obstruction and severe gastrointestinal disease</translation>
    </message>
    <message>
        <source>升高常见于球蛋白减少；降低常见于白蛋白减少或球蛋白增多，如慢性炎症、猫传染性腹膜炎</source>
        <translation>Increased with decreased globulin; decreased with decreased albumin or increased globulin, e.g. chronic inflammation, feline infectious peritonitis</translation>
    </message>
    <message>
        <source>升高常见于心脑血管疾病、肾功能不全、维生素B12或叶酸缺乏</source>
        <translation>Increased in cardiovascular and cerebrovascular disease, renal insufficiency and vitamin B12 or folate deficiency</translation>
    </message>
    <message>
        <source>延长：内源性凝血因子缺乏、血友病、弥散性血管内凝血、抗凝剂影响；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Prolonged: intrinsic coagulation factor deficiency, hemophilia, disseminated intravascular coagulation, anticoagulant effects;
Shortened: hypercoagulable state, thrombotic tendency</translation>
    </message>
    <message>
        <source>延长：纤维蛋白原减少或异常、肝素等抗凝物质存在；
缩短：高纤维蛋白原状态</source>
        <translation>Prolonged: decreased or abnormal fibrinogen, presence of heparin or other anticoagulants;
Shortened: hyperfibrinogenemia</translation>
    </message>
    <message>
        <source>延长：外源性凝血因子缺乏、肝功能不全、维生素K缺乏、灭鼠药中毒；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Prolonged: extrinsic coagulation factor deficiency, hepatic insufficiency, vitamin K deficiency, rodenticide poisoning;
Shortened: hypercoagulable state, thrombotic tendency</translation>
    </message>
    <message>
        <source>升高：炎症、感染、组织损伤、妊娠；
降低：弥散性血管内凝血、严重肝病、大量失血</source>
        <translation>Increased: inflammation, infection, tissue injury, pregnancy;
Decreased: disseminated intravascular coagulation, severe liver disease, massive blood loss</translation>
    </message>
    <message>
        <source>（1）＜900pmol/L：心脏疾病可能性低;
（2）900-1800pmol/L：疑似 建议进一步心脏检查;
（3）＞1800pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;900pmol/L: Heart disease unlikely;
(2) 900-1800pmol/L: Suspect, further cardiac tests advised;
(3) &gt;1800pmol/L: Positive, heart disease likely</translation>
    </message>
    <message>
        <source>（1）＜100pmol/L：心脏疾病可能性低;
（2）100-270pmol/L：疑似 建议进一步心脏检查;
（3）＞270pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;100pmol/L: Heart disease unlikely;
(2) 100-270pmol/L: Suspect, further cardiac tests advised;
(3) &gt;270pmol/L: Positive, heart disease likely</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：肾上腺皮质功能减退可能;
（2）1-6ug/dL：正常;
（3）＞6ug/dL：应激或肾上腺皮质功能亢进可能（建议功能试验确认）</source>
        <translation>(1) &lt;1ug/dL: Possible hypoadrenocorticism;
(2) 1-6ug/dL: Normal;
(3) &gt;6ug/dL: Possible stress or hyperadrenocorticism (confirm with a function test)</translation>
    </message>
    <message>
        <source>（1）＜14ug/dL：阴性 (-);
（2）14-20ug/dL：疑似 疑似肾脏异常（建议进一步检查）;
（3）＞20ug/dL：阳性  患肾脏疾病可能性高;</source>
        <translation>(1) &lt;14ug/dL: Negative (-);
(2) 14-20ug/dL: Suspect, possible renal abnormality (further tests advised);
(3) &gt;20ug/dL: Positive, renal disease likely;</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫白血病病毒抗原;
（2）阳性 (+)：检出猫白血病病毒抗原，提示感染（建议复查确认）</source>
        <translation>(1) Negative (-): Feline leukemia virus antigen not detected;
(2) Positive (+): Feline leukemia virus antigen detected, indicating infection (recheck to confirm)</translation>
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
        <translation>English</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
</context>
<context>
    <name>RRSelectAgeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>幼  年</source>
        <translation>Young</translation>
    </message>
    <message>
        <source>成  年</source>
        <translation>Adult</translation>
    </message>
</context>
<context>
    <name>RRSelectVarietyDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>出厂参考范围数据仅供参考，请依据具体使用场景调整和建立适合的参考范围。</source>
        <translation>The factory reference ranges are for guidance only. Adjust them and establish ranges that suit your own use.</translation>
    </message>
</context>
<context>
    <name>RRSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>生化检测查询</source>
        <translation>Chemistry results</translation>
    </message>
    <message>
        <source>生化质控查询</source>
        <translation>Chemistry QC</translation>
    </message>
    <message>
        <source>免疫检测查询</source>
        <translation>Immunoassay results</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Cable upload</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Cloud upload</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>TCP upload</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>报错查询</source>
        <translation>Error records</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>No data cable connected!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Upload finished!</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Not connected to the target network!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Not connected to the target network!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Results cannot be uploaded to the server until the Privacy Policy is accepted. Accept the Privacy Policy?</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Please set up the network on the communication screen</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Upload timed out!</translation>
    </message>
</context>
<context>
    <name>ResultOutputDialog</name>
    <message>
        <source>雄性</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Neuter</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Y</translation>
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
        <translation>Icterus</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Hemolysis</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Lipemia</translation>
    </message>
    <message>
        <source>      &#x3000;        演示用检测结果</source>
        <translation>          DEMO RESULTS</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       BIOCHEMISTRY REPORT</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Species: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Patient: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Owner: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Gender: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Age: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Sample: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Disc lot: %1</translation>
    </message>
    <message>
        <source>检验项目       检验结果  提示  参考范围   单位
</source>
        <translation>Test           Result    Flag  Range      Unit
</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Report time: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Examined by: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Checked by: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>These results apply to this sample only</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Card lot: %1</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Test item: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Result: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Result hint: %1</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Interpretation of %1 result</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Mild infection</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Moderate infection</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Severe infection</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Inflammation</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Serious infection</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Low antibody level</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Medium antibody level</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>High antibody level</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Weak positive</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Strong positive</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Elevated</translation>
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
        <translation>Low</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Low normal</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Suspect</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP normal</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Suspected cardiac dysfunction, further examination advised</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Further cardiac examination advised</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Adrenocortical dysfunction, judge with other tests</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Adrenocortical dysfunction, judge with signs and other results</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Suspected renal abnormality (examine further)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Renal disease likely</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>High infection risk (examine further)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>输 出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>演示用检测结果</source>
        <translation>Demo test result</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Result hint</translation>
    </message>
    <message>
        <source>故障码: %1</source>
        <translation>Fault code: %1</translation>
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
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>No matching records!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pass</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Whole blood</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Serum</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>确认删除常用种类</source>
        <translation>Delete the common species</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>没有常用种类！</source>
        <translation>No common species!</translation>
    </message>
</context>
<context>
    <name>SelectControlTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>血清基质质控</source>
        <translation>Serum matrix</translation>
    </message>
    <message>
        <source>非血清基质质控</source>
        <translation>Non-serum matrix</translation>
    </message>
</context>
<context>
    <name>SelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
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
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>No records found!</translation>
    </message>
</context>
<context>
    <name>SelectPatienttypeDialog</name>
    <message>
        <source>同一宠物</source>
        <translation>Same pet</translation>
    </message>
    <message>
        <source>其他宠物</source>
        <translation>Another pet</translation>
    </message>
</context>
<context>
    <name>SelectSexDialog</name>
    <message>
        <source>雄  性</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>雌  性</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>中  性</source>
        <translation>Neutered</translation>
    </message>
    <message>
        <source>未  知</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>SelectSpeciesDialog</name>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancel Test</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>SelectSwatchTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Serum</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Whole blood</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Whole blood</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Serum</translation>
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
        <translation>Standard test</translation>
    </message>
    <message>
        <source>快速检测</source>
        <translation>Quick test</translation>
    </message>
</context>
<context>
    <name>SelectTestsDialog</name>
    <message>
        <source>下 一 步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>PageUp</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>PageDown</translation>
    </message>
    <message>
        <source>请任意选择两个项目:</source>
        <translation>Choose any two items:</translation>
    </message>
    <message>
        <source>请任意选择三个项目:</source>
        <translation>Choose any three items:</translation>
    </message>
    <message>
        <source>确定检测%1 %2</source>
        <translation>Test %1 and %2?</translation>
    </message>
    <message>
        <source>确定检测%1 %2 %3</source>
        <translation>Test %1, %2 and %3?</translation>
    </message>
    <message>
        <source>请选择两个项目!</source>
        <translation>Please choose two items!</translation>
    </message>
    <message>
        <source>请选择三个项目!</source>
        <translation>Please choose three items!</translation>
    </message>
</context>
<context>
    <name>ServiceContact</name>
    <message>
        <source>请联系当地经销商</source>
        <translation>Please contact your local dealer</translation>
    </message>
    <message>
        <source>或%1</source>
        <translation>or %1</translation>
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
        <translation>*Hospital:</translation>
    </message>
    <message>
        <source>*手机号：</source>
        <translation>*Mobile:</translation>
    </message>
    <message>
        <source>*经销商公司名：</source>
        <translation>*Dealer:</translation>
    </message>
    <message>
        <source>提 交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>请准确填写经销商公司名称，无经销商请填写“无”</source>
        <translation>Enter the dealer company exactly, or &quot;None&quot; without a dealer</translation>
    </message>
    <message>
        <source>请确认信息无误，以便货物正确送达</source>
        <translation>Check the data so that the goods reach you</translation>
    </message>
    <message>
        <source>请输入信息！</source>
        <translation>Please enter the data!</translation>
    </message>
</context>
<context>
    <name>SetDebugDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>SettingUserInfoDialog</name>
    <message>
        <source>开启权限管理</source>
        <translation>Enable user rights</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>编辑账户</source>
        <translation>Edit accounts</translation>
    </message>
    <message>
        <source>开启“账户管理”将开启设备登录权限功能，确认开启？</source>
        <translation>Turning on account management requires a login on this device. Turn it on?</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Saving failed. Please check and try again!</translation>
    </message>
    <message>
        <source>开启成功，重启后生效</source>
        <translation>Turned on; takes effect after a restart</translation>
    </message>
    <message>
        <source>关闭成功，重启后生效</source>
        <translation>Turned off; takes effect after a restart</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Enter the administrator password</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Wrong password</translation>
    </message>
</context>
<context>
    <name>ShowLongPictureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Delete</translation>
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
        <translation>Rights</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>普通用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>请选择有效数据后重试！</source>
        <translation>Select a valid entry and try again!</translation>
    </message>
    <message>
        <source>确认删除当前行</source>
        <translation>Delete the selected row?</translation>
    </message>
</context>
<context>
    <name>ShutDownDialog</name>
    <message>
        <source>请关闭电源</source>
        <translation>Please switch off the power</translation>
    </message>
</context>
<context>
    <name>SingleUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>SoundSetDialog</name>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Beep</translation>
    </message>
</context>
<context>
    <name>SpecialUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>SpeciesAddDialog</name>
    <message>
        <source>猫</source>
        <translation>Cat</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Dog</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Horse</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Cow</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Ox</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Rabbit</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Elephant</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Goat</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Monkey</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Sheep</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Pig</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Rat</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>请输入新增种类名称</source>
        <translation>Please enter the name of the new species</translation>
    </message>
    <message>
        <source>已有&apos;%1&apos;种类</source>
        <translation>The species &apos;%1&apos; already exists</translation>
    </message>
    <message>
        <source>请输入新增种类:</source>
        <translation>New species:</translation>
    </message>
</context>
<context>
    <name>SpeciesDelDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>只有一种种类，不能删除</source>
        <translation>There is only one species; it cannot be deleted</translation>
    </message>
    <message>
        <source>确定删除&apos;%1&apos;种类</source>
        <translation>Delete the species &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>SpeciesSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>增加种类</source>
        <translation>Add species</translation>
    </message>
    <message>
        <source>删除种类</source>
        <translation>Delete species</translation>
    </message>
    <message>
        <source>恢复出厂值</source>
        <translation>Factory values</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Reference ranges</translation>
    </message>
    <message>
        <source>常用种类</source>
        <translation>Common species</translation>
    </message>
    <message>
        <source>恢复出厂设置将重置所有种类</source>
        <translation>Restoring the factory settings resets every species</translation>
    </message>
    <message>
        <source>恢复中</source>
        <translation>Restoring</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Restored</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Restore failed</translation>
    </message>
</context>
<context>
    <name>SqliteInterface</name>
    <message>
        <source>演示盘片</source>
        <translation>Reagent Disc for Demonstration</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Preanesthetic Panel</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Critical Care Panel</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Health checking Profile</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Electrolytes</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Liver &amp; Kidney Profile</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Liver Profile</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Kidney Profile</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Preanesthetic Panel Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Triple tests profile(3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Large Animal Diagnostics</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Ammonia test Profile</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Avian &amp; Reptile Panel</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>GLU &amp; Lipid &amp; HCY Profile</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Pancreatitis Profile</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Blood Gas Profile</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Diabetes Panel</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Kidney Profile</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>Equine Profile</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Electrolyte Quad Test Panel</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Health Checking Plus Profile</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>TBA Profile</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Comprehensive Profile(23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Comprehensive Profile(24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Canine Inflammation Profile</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Coagulation Profile (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Feline Inflammation Profile</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Inflammation Profile</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Comprehensive Diagnostic profile(20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Comprehensive Diagnostic profile(20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Critical Care profile (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Liver Profile (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Kidney Profile (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Preanaesthetic Plus  Profile (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Equine Profile(15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Electrolyte Profile (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Comprehensive Diagnostic Profile (19+5) </translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Health Check Plus Profile (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Health check Profile(14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Diabetes Profile (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Avian Reptilian Profile (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Large Animal Profile (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Canine Inflammation Profile (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Feline Inflammation Profile (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Coagulation Profile (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Liver &amp; Kidney Profile (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Inflammation Profile (6+2)</translation>
    </message>
    <message>
        <source>大综合检查盘片(25+7)</source>
        <translation>Comprehensive Profile (25+7)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Health Check Profile (13+4)</translation>
    </message>
    <message>
        <source>手术前检测盘片(7+3)</source>
        <translation>Preanesthetic Profile (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Preanesthetic Plus Profile (9+2)</translation>
    </message>
</context>
<context>
    <name>StartupFault</name>
    <message>
        <source>故障码：%1</source>
        <translation>Fault code: %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Please contact your local dealer</translation>
    </message>
    <message>
        <source>或</source>
        <translation>or</translation>
    </message>
    <message>
        <source>温馨提示：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>检测到当前环境温度低于15℃，建议在15℃以上使用仪器，以保证控制系统的正常工作。请点击是以继续操作。</source>
        <translation>The room temperature is below 15℃. Use the instrument above 15℃ so that its control system works properly. Press Yes to go on.</translation>
    </message>
</context>
<context>
    <name>SystemSettingDialog</name>
    <message>
        <source>生化设备信息</source>
        <translation>Chemistry device info</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>通  讯</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>声音设置</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>波特率设置</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source> 报告单 </source>
        <translation> Report </translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Sample type</translation>
    </message>
    <message>
        <source>恢复参数</source>
        <translation>Restore parameters</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>操作设置</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>调  试</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>User rights</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>LIS settings</translation>
    </message>
    <message>
        <source>定标修改</source>
        <translation>Calibration edit</translation>
    </message>
    <message>
        <source>更新定标</source>
        <translation>Update calibration</translation>
    </message>
    <message>
        <source>触摸屏校准</source>
        <translation>Touch calibration</translation>
    </message>
    <message>
        <source>免疫设备信息</source>
        <translation>Immune device info</translation>
    </message>
    <message>
        <source>试剂价格</source>
        <translation>Reagent prices</translation>
    </message>
    <message>
        <source>局域网设置</source>
        <translation>LAN settings</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>将恢复至出厂设置，是否恢复</source>
        <translation>The factory settings will be restored. Restore?</translation>
    </message>
    <message>
        <source>参数将恢复至出厂，是否恢复</source>
        <translation>The parameters will be restored to factory values. Restore?</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Please insert a USB stick</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>Calibration file not found</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>文件解析失败</source>
        <translation>Cannot read the file</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Update successful</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Start the touch-screen calibration?</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>电机转速异常</source>
        <translation>Rotor speed abnormal</translation>
    </message>
    <message>
        <source>请关机重启仪器后，使用新盘片重新检测。</source>
        <translation>Switch the analyzer off and on again, then test again with a new disc.</translation>
    </message>
    <message>
        <source>光学窗口脏污</source>
        <translation>Optical window dirty</translation>
    </message>
    <message>
        <source>软件运行异常</source>
        <translation>Software error during the run</translation>
    </message>
    <message>
        <source>血样量不足，或微小凝块堵塞通道</source>
        <translation>Too little blood, or small clots block the channel</translation>
    </message>
    <message>
        <source>请确认加样量充足、样本无凝块后，使用新盘片重新检测。</source>
        <translation>Make sure there is enough sample and no clots, then test again with a new disc.</translation>
    </message>
    <message>
        <source>样本与稀释液加反，或两者加样量不足</source>
        <translation>Sample and diluent swapped, or too little of either</translation>
    </message>
    <message>
        <source>请按说明书加入样本和稀释液后，使用新盘片重新检测。</source>
        <translation>Add sample and diluent as the manual shows, then test again with a new disc.</translation>
    </message>
    <message>
        <source>稀释液量不足</source>
        <translation>Too little diluent</translation>
    </message>
    <message>
        <source>请加入足量稀释液后，使用新盘片重新检测。</source>
        <translation>Add enough diluent, then test again with a new disc.</translation>
    </message>
    <message>
        <source>盘片异常</source>
        <translation>Disc abnormal</translation>
    </message>
    <message>
        <source>样本严重溶血</source>
        <translation>Sample severely haemolysed</translation>
    </message>
    <message>
        <source>请重新采集样本后，使用新盘片重新检测。</source>
        <translation>Collect a new sample, then test again with a new disc.</translation>
    </message>
    <message>
        <source>光源故障</source>
        <translation>Light source fault</translation>
    </message>
    <message>
        <source>样本严重脂血</source>
        <translation>Sample highly lipaemic</translation>
    </message>
    <message>
        <source>样本凝集或红细胞压积过高，堵塞通道</source>
        <translation>Clotted sample or high haematocrit blocks the channel</translation>
    </message>
    <message>
        <source>请重新采集抗凝样本，或离心后取血浆，使用新盘片重新检测。</source>
        <translation>Collect a new anticoagulated sample, or centrifuge it and use the plasma, then test again with a new disc.</translation>
    </message>
    <message>
        <source>盘片异常，疑似运输或储存温度超出2-8℃</source>
        <translation>Disc abnormal: kept above 2-8 °C in transport or storage?</translation>
    </message>
    <message>
        <source>请使用2-8℃储存的新盘片重新检测。</source>
        <translation>Test again with a new disc stored at 2-8 °C.</translation>
    </message>
    <message>
        <source>稀释液过多</source>
        <translation>Too much diluent</translation>
    </message>
    <message>
        <source>请按说明书加入定量稀释液后，使用新盘片重新检测。</source>
        <translation>Add the measured amount of diluent as the manual shows, then test again with a new disc.</translation>
    </message>
    <message>
        <source>样本异常，干扰氨测试</source>
        <translation>Sample abnormality disturbs the ammonia test</translation>
    </message>
    <message>
        <source>全盘数值异常，疑似样本稀释超过1:1</source>
        <translation>Values abnormal across the disc: sample diluted more than 1:1?</translation>
    </message>
    <message>
        <source>请使用未经稀释的样本，以新盘片重新检测。</source>
        <translation>Use an undiluted sample and test again with a new disc.</translation>
    </message>
    <message>
        <source>软件异常</source>
        <translation>Software error</translation>
    </message>
    <message>
        <source>检测数据异常</source>
        <translation>Test data abnormal</translation>
    </message>
    <message>
        <source>温度异常</source>
        <translation>Temperature abnormal</translation>
    </message>
    <message>
        <source>请在15℃以上的环境中使用仪器，待温度稳定后使用新盘片重新检测。</source>
        <translation>Use the analyzer above 15 °C; once its temperature is steady, test again with a new disc.</translation>
    </message>
    <message>
        <source>未检测到盘片</source>
        <translation>No disc detected</translation>
    </message>
    <message>
        <source>请放入盘片后重新检测。</source>
        <translation>Insert a disc and test again.</translation>
    </message>
    <message>
        <source>检测异常中止</source>
        <translation>Test stopped abnormally</translation>
    </message>
    <message>
        <source>检测已取消</source>
        <translation>Test cancelled</translation>
    </message>
    <message>
        <source>本次检测已取消，已使用的盘片不能再次检测。</source>
        <translation>This test was cancelled. A used disc cannot be tested again.</translation>
    </message>
    <message>
        <source>每月保养提醒</source>
        <translation>Monthly care reminder</translation>
    </message>
    <message>
        <source>请用清洁海绵擦拭光学窗口和仓门，以保证检测结果准确。</source>
        <translation>Wipe the optical window and the drawer with the cleaning sponge to keep results accurate.</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Fault code: %1</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测。</source>
        <translation>Please test again with a new disc.</translation>
    </message>
    <message>
        <source>故障重复出现，请联系售后服务。</source>
        <translation>The fault has occurred again. Please contact service.</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Test failed</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测，如故障仍然出现，请联系售后服务。</source>
        <translation>Please test again with a new disc. If the fault occurs again, contact service.</translation>
    </message>
    <message>
        <source>请联系售后服务。</source>
        <translation>Please contact service.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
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
        <translation>Touch calibration</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>触摸存在偏移，请重新校准！</source>
        <translation>The touch is off target. Please calibrate again!</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Start the screen calibration?</translation>
    </message>
</context>
<context>
    <name>TsCalibrateDialog</name>
    <message>
        <source>请等待......</source>
        <translation>Please wait......</translation>
    </message>
    <message>
        <source>放开后继续</source>
        <translation>Release to continue</translation>
    </message>
    <message>
        <source>校准失败，请重新点取红色方块</source>
        <translation>Calibration failed. Tap the red square again</translation>
    </message>
    <message>
        <source>点取红色方块</source>
        <translation>Tap the red square</translation>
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
        <translation>Back</translation>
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
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>UnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>所有项目</source>
        <translation>All tests</translation>
    </message>
    <message>
        <source>特殊项目</source>
        <translation>Special tests</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>数据线</source>
        <translation>Cable</translation>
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
        <translation>LAN hub</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Upload complete!</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>No data cable connected!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Please set up the network on the communication page</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Not connected to the target network!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Upload timed out!</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>请输入1~10位字符</source>
        <translation>Enter 1 to 10 characters</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>Enter 1 to 10 digits</translation>
    </message>
    <message>
        <source>管理员账户</source>
        <translation>Administrator account</translation>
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
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>The account must not be empty. Please check and try again!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>The password must not be empty. Please check and try again!</translation>
    </message>
    <message>
        <source>两次输入的密码不一致，请确认后重试！</source>
        <translation>The two passwords differ. Please check and try again!</translation>
    </message>
    <message>
        <source>该账户已存在，请确认后重试！</source>
        <translation>This account already exists. Please check and try again!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Saving failed. Please check and try again!</translation>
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
        <translation>Change password</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Log in</translation>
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
        <translation>1 to 10 digits</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>The account must not be empty, please check and retry!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>The password must not be empty, please check and retry!</translation>
    </message>
    <message>
        <source>账户和密码不匹配，请确认后重试！</source>
        <translation>Account and password do not match, please check and retry!</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Enter the administrator password</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Wrong password</translation>
    </message>
</context>
<context>
    <name>VXLWiFiButton</name>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>安全</source>
        <translation>Secure</translation>
    </message>
    <message>
        <source>开放</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>VX_HttpServerModule</name>
    <message>
        <source>血清</source>
        <translation>Serum</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Whole blood</translation>
    </message>
</context>
<context>
    <name>WiFiConfigureDialog</name>
    <message>
        <source>没有连接网络</source>
        <translation>No network connected</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>搜 索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>密码错误!请重新连接!</source>
        <translation>Wrong password! Please connect again!</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Connected to the server</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Network connection lost</translation>
    </message>
    <message>
        <source>未搜索到无线网络</source>
        <translation>No Wi-Fi network found</translation>
    </message>
</context>
<context>
    <name>WiFiPasswordDialog</name>
    <message>
        <source>删除网络</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Please enter the password</translation>
    </message>
</context>
<context>
    <name>myMessageBox</name>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>myMessageBoxtwo</name>
    <message>
        <source>是</source>
        <translation>Yes</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Connect</translation>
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
        <translation>Device IP:</translation>
    </message>
    <message>
        <source>目标IP:</source>
        <translation>Target IP:</translation>
    </message>
    <message>
        <source>目标端口号:</source>
        <translation>Target port:</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>Auto IP</translation>
    </message>
    <message>
        <source>请稍候</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>设备未检测到可用IP</source>
        <translation>The device found no usable IP</translation>
    </message>
    <message>
        <source>请输入端口号!</source>
        <translation>Please enter the port number!</translation>
    </message>
    <message>
        <source>请输入目标IP地址!</source>
        <translation>Please enter the target IP address!</translation>
    </message>
    <message>
        <source>设备IP格式不正确!</source>
        <translation>The device IP format is wrong!</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>成功连接至目标地址！</source>
        <translation>Connected to the target address!</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>未连接至目标地址！ </source>
        <translation>Not connected to the target address! </translation>
    </message>
    <message>
        <source>有线网络已关闭：无线网络已连接</source>
        <translation>Wired port off: network via Wi-Fi</translation>
    </message>
</context>
<context>
    <name>netsetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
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
        <translation>Sent over the data cable.</translation>
    </message>
</context>
<context>
    <name>queryDialog</name>
    <message>
        <source>病  历  号：</source>
        <translation>ID:</translation>
    </message>
</context>
<context>
    <name>testLanguageCustomDialog</name>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
</context>
<context>
    <name>updateInterface</name>
    <message>
        <source>更新说明</source>
        <translation>Release notes</translation>
    </message>
</context>
</TS>
