<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>A4Page</name>
    <message>
        <source>打印中</source>
        <translation>인쇄 중</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>英式单位</source>
        <translation>관용 단위</translation>
    </message>
    <message>
        <source>国际单位</source>
        <translation>SI 단위</translation>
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
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>BunSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>系数:</source>
        <translation>계수:</translation>
    </message>
    <message>
        <source>系数无效，请重新输入</source>
        <translation>계수가 올바르지 않습니다. 다시 입력하세요</translation>
    </message>
    <message>
        <source>如果修改定标系数</source>
        <translation>교정 계수를 변경하면</translation>
    </message>
    <message>
        <source>需要重新做质控检测</source>
        <translation>QC 검사를 다시 해야 합니다</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>저장 중</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>저장되었습니다</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장 실패</translation>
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
        <translation>검사 취소 중입니다. 기다려 주세요</translation>
    </message>
</context>
<context>
    <name>CheckCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>테스트 페이지 인쇄</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>병원 이름</translation>
    </message>
    <message>
        <source>种类设置</source>
        <translation>종 설정</translation>
    </message>
    <message>
        <source>单  位</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>项目语言</source>
        <translation>항목 언어</translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>인쇄 중</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>외부 프린터를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>프린터 케이블을 다시 연결하세요</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>용지가 없습니다. 용지를 교체하세요</translation>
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
        <translation>검사 취소</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>검사 중</translation>
    </message>
    <message>
        <source>是否提交补盘申请？</source>
        <translation>교체 디스크를 신청하시겠습니까?</translation>
    </message>
    <message>
        <source>提交中</source>
        <translation>전송 중</translation>
    </message>
    <message>
        <source>提交成功！</source>
        <translation>전송되었습니다!</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>검사를 취소하시겠습니까? 확인하면 디스크는 폐기됩니다!</translation>
    </message>
    <message>
        <source>请联系当地经销商申请补盘。</source>
        <translation>현지 대리점에 교체 디스크를 신청하세요.</translation>
    </message>
    <message>
        <source>请联系</source>
        <translation>연락처: </translation>
    </message>
    <message>
        <source>或当地经销商申请补盘。</source>
        <translation> 또는 현지 대리점에 교체 디스크를 신청하세요.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>장비가 오프라인이라 전송할 수 없습니다. 현지 대리점에 교체 디스크를 신청하고, 다음에 전송할 수 있도록 [설정]-[통신]에서 네트워크를 연결하세요.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系%1或当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>장비가 오프라인이라 전송할 수 없습니다. %1 또는 현지 대리점에 교체 디스크를 신청하고, 다음에 전송할 수 있도록 [설정]-[통신]에서 네트워크를 연결하세요.</translation>
    </message>
    <message>
        <source>未提交成功，请联系当地经销商申请补盘。</source>
        <translation>전송하지 못했습니다. 현지 대리점에 교체 디스크를 신청하세요.</translation>
    </message>
    <message>
        <source>未提交成功，请联系</source>
        <translation>전송하지 못했습니다. 연락처: </translation>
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
        <translation>다음</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>트레이 넣기</translation>
    </message>
    <message>
        <source>宠物种类:</source>
        <translation>종:</translation>
    </message>
    <message>
        <source>宠物昵称:</source>
        <translation>환자명:</translation>
    </message>
    <message>
        <source>病历号:</source>
        <translation>차트:</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>검체:</translation>
    </message>
    <message>
        <source>宠物性别:</source>
        <translation>성별:</translation>
    </message>
    <message>
        <source>宠物年龄:</source>
        <translation>나이:</translation>
    </message>
    <message>
        <source>检测时间:</source>
        <translation>검사 시간:</translation>
    </message>
    <message>
        <source>样本状态:</source>
        <translation>검체 상태:</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>검사 항목</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>참고치</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>오류 코드: %1</translation>
    </message>
    <message>
        <source>备注：样本混匀不充分，结果仅供参考</source>
        <translation>비고: 검체 혼합이 불충분하여 결과는 참고용입니다</translation>
    </message>
    <message>
        <source>备注：检测过程中温度异常，结果仅供参考</source>
        <translation>비고: 검사 중 온도 이상으로 결과는 참고용입니다</translation>
    </message>
    <message>
        <source>样本是否使用EDTA抗凝管采集？</source>
        <translation>검체를 EDTA 튜브로 채혈했습니까?</translation>
    </message>
    <message>
        <source>备注：EDTA抗凝样本，结果仅供参考</source>
        <translation>비고: EDTA 검체로 결과는 참고용입니다</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>디스크를 꺼내세요</translation>
    </message>
</context>
<context>
    <name>ChkTypeSelectDialog</name>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>마취 전 (7+3)</translation>
    </message>
    <message>
        <source>电解质内部检测盘片</source>
        <translation>내부 전해질 디스크</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>기록이 없습니다!</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>导  出</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>删  除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>USB를 꽂으세요</translation>
    </message>
    <message>
        <source>文件已经存在，是否替换现有文件</source>
        <translation>파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>저장 중</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>저장되었습니다</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>确定删除?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>删除后无法恢复</source>
        <translation>삭제 후에는 복구할 수 없습니다</translation>
    </message>
    <message>
        <source>设备将会重启</source>
        <translation>장비가 다시 시작됩니다</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>삭제되었습니다</translation>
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
        <translation>시작:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>종료:</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>조회</translation>
    </message>
</context>
<context>
    <name>DateTimeSelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>조회</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>종료:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>시작:</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>自动同步</source>
        <translation>자동 동기화</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>날짜:</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>시간:</translation>
    </message>
    <message>
        <source>时</source>
        <translation>시</translation>
    </message>
    <message>
        <source>分</source>
        <translation>분</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>초</translation>
    </message>
    <message>
        <source>系统日期及时间异常，请调整至当前日期、时间。</source>
        <translation>시스템 날짜와 시간이 올바르지 않습니다. 현재 날짜와 시간으로 맞추세요.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>저장되었습니다!</translation>
    </message>
</context>
<context>
    <name>DebugAgingDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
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
        <translation>확인</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>软件版本:</source>
        <translation>소프트웨어:</translation>
    </message>
    <message>
        <source>硬件版本1:</source>
        <translation>하드웨어 1:</translation>
    </message>
    <message>
        <source>硬件版本2:</source>
        <translation>하드웨어 2:</translation>
    </message>
    <message>
        <source>服务器上次同步时间:%1</source>
        <translation>서버 마지막 동기화: %1</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>장비 번호:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>기다려 주세요</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>통신 화면에서 네트워크를 설정하세요</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>업데이트 파일을 아직 다 받지 못했습니다. 나중에 업데이트하세요.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>이미 최신 버전입니다!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>네트워크 연결이 끊어졌습니다. 다시 연결하세요.</translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>새 버전이 있습니다. 업데이트하세요</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>업데이트 성공!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>업데이트 실패!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>개인정보 처리방침에 동의하지 않으면 검사 결과를 서버로 업로드할 수 없습니다. 동의하시겠습니까?</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>압축 중</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>업로드 중</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>업로드 실패!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>업로드 성공!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>업로드 시간 초과!</translation>
    </message>
</context>
<context>
    <name>DialogRebootTip</name>
    <message>
        <source>取 消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>您已开机超过24小时,设备将在倒计时结束后自动重启。如不想重启，请及时点击取消</source>
        <translation>장비가 24시간 넘게 켜져 있어 카운트다운이 끝나면 자동으로 다시 시작됩니다. 다시 시작하지 않으려면 취소를 누르세요.</translation>
    </message>
    <message>
        <source>倒计时:%1</source>
        <translation>카운트다운: %1</translation>
    </message>
</context>
<context>
    <name>DiscCodeDialog</name>
    <message>
        <source>建议使用抗凝血浆、血清
溶血样本可能导致异常结果</source>
        <translation>항응고 혈장 또는 혈청 사용 권장
용혈 검체는 결과 이상을 일으킬 수 있음</translation>
    </message>
    <message>
        <source>建议使用肝素锂抗凝管采血
采血后立即检测
无需添加稀释液
请勿使用溶血样本</source>
        <translation>리튬 헤파린 튜브로 채혈
채혈 후 즉시 검사
희석액 불필요
용혈 검체 사용 금지</translation>
    </message>
    <message>
        <source>样本：请使用血浆或血清
样本加样量：100uL
样本制备完成后请立即检测</source>
        <translation>검체: 혈장 또는 혈청
검체량: 100uL
검체 준비 후 즉시 검사</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>请扫描盘片信息</source>
        <translation>디스크 코드를 스캔하세요</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>오류 코드: 0212</translation>
    </message>
    <message>
        <source>盘片已过期,请更换盘片</source>
        <translation>디스크 유효기간이 지났습니다. 다른 디스크를 사용하세요.</translation>
    </message>
    <message>
        <source>当前软件版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成软件升级。</source>
        <translation>소프트웨어가 최신 버전이 아닙니다. &quot;설정&quot; → &quot;장비 정보&quot;에서 업데이트하세요.</translation>
    </message>
    <message>
        <source>演示二维码无法使用，请重新扫描</source>
        <translation>데모 코드는 사용할 수 없습니다. 다시 스캔하세요.</translation>
    </message>
    <message>
        <source>请扫描铝箔袋上二维码</source>
        <translation>알루미늄 파우치의 코드를 스캔하세요</translation>
    </message>
    <message>
        <source>盘片二维码已使用过,请勿重复扫描</source>
        <translation>이미 사용한 디스크 코드입니다. 다시 스캔하지 마세요.</translation>
    </message>
    <message>
        <source>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</source>
        <translation>하드웨어 1이 최신 버전이 아닙니다. &quot;설정&quot; → &quot;장비 정보&quot;에서 업데이트하세요.</translation>
    </message>
    <message>
        <source>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</source>
        <translation>하드웨어 2가 최신 버전이 아닙니다. &quot;설정&quot; → &quot;장비 정보&quot;에서 업데이트하세요.</translation>
    </message>
    <message>
        <source>首次使用“凝血四项检测盘片”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>응고 4항목 디스크를 처음 쓰기 전에 조정 디스크 a와 그 설명서로 장비를 조정하세요.</translation>
    </message>
    <message>
        <source>首次使用“凝血检查盘片(4)”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>응고 디스크(4)를 처음 쓰기 전에 조정 디스크 a와 그 설명서로 장비를 조정하세요.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>코드가 올바르지 않습니다. 다시 스캔하세요.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;?</source>
        <translation>&quot;%1&quot;을(를) 검사하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>EnglishQuenorPinyin</name>
    <message>
        <source>确认</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>기호</translation>
    </message>
</context>
<context>
    <name>ErrInfoDialog</name>
    <message>
        <source>错误码:</source>
        <translation>코드:</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>차트 번호</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>환자명</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>성별</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>수컷</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>암컷</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>중성화</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>第 一 步</source>
        <translation>1단계</translation>
    </message>
    <message>
        <source>第 二 步</source>
        <translation>2단계</translation>
    </message>
    <message>
        <source>第 三 步</source>
        <translation>3단계</translation>
    </message>
</context>
<context>
    <name>ImmCardCheck</name>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>검사 카드를 장비 밖에서 37 °C로 15분간 배양했습니까?
(검사 실패를 막으려면 위 시간을 반드시 지키세요.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>검사 카드를 장비 밖에서 37 °C로 10분간 배양했습니까?
(검사 실패를 막으려면 위 시간을 반드시 지키세요.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>검체 주입 후 실온에서 10분간 배양했습니까?
(검사 실패를 막으려면 위 시간을 반드시 지키세요.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>검체 주입 후 실온에서 15분간 배양했습니까?
(검사 실패를 막으려면 위 시간을 반드시 지키세요.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测
再室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>빛을 차단하고 희석액을 5분 배양한 후 검체를 넣고,
다시 실온에서 10분간 배양했습니까?
(검사 실패를 막으려면 위 시간을 반드시 지키세요.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外孵育%1分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>검사 카드를 장비 밖에서 %1분간 배양했습니까?
(검사 실패를 막으려면 위 시간을 반드시 지키세요.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>빛을 차단하고 희석액을 5분 배양한 후 검체를 넣었습니까?
(검사 실패를 막으려면 위 시간을 반드시 지키세요.)</translation>
    </message>
    <message>
        <source>犬C-反应蛋白</source>
        <translation>개 C-반응성 단백</translation>
    </message>
    <message>
        <source>猫血清淀粉样蛋白A</source>
        <translation>고양이 혈청 아밀로이드 A</translation>
    </message>
    <message>
        <source>犬瘟热病毒抗体</source>
        <translation>개 디스템퍼 바이러스 항체</translation>
    </message>
    <message>
        <source>犬细小病毒抗体</source>
        <translation>개 파보바이러스 항체</translation>
    </message>
    <message>
        <source>猫瘟热病毒抗体</source>
        <translation>고양이 범백혈구감소증 바이러스 항체</translation>
    </message>
    <message>
        <source>猫疱疹病毒抗体</source>
        <translation>고양이 허피스바이러스 항체</translation>
    </message>
    <message>
        <source>猫杯状病毒抗体</source>
        <translation>고양이 칼리시바이러스 항체</translation>
    </message>
    <message>
        <source>犬细小病毒</source>
        <translation>개 파보바이러스</translation>
    </message>
    <message>
        <source>犬瘟热病毒</source>
        <translation>개 디스템퍼 바이러스</translation>
    </message>
    <message>
        <source>犬冠状病毒</source>
        <translation>개 코로나바이러스</translation>
    </message>
    <message>
        <source>犬孕酮</source>
        <translation>개 프로게스테론</translation>
    </message>
    <message>
        <source>猫胰腺特异性脂肪酶</source>
        <translation>고양이 췌장 특이적 리파아제</translation>
    </message>
    <message>
        <source>犬胰腺特异性脂肪酶</source>
        <translation>개 췌장 특이적 리파아제</translation>
    </message>
    <message>
        <source>猫冠状病毒</source>
        <translation>고양이 코로나바이러스</translation>
    </message>
    <message>
        <source>猫疱疹病毒</source>
        <translation>고양이 허피스바이러스</translation>
    </message>
    <message>
        <source>猫瘟热病毒</source>
        <translation>고양이 범백혈구감소증 바이러스</translation>
    </message>
    <message>
        <source>犬总甲状腺素</source>
        <translation>개 총 티록신</translation>
    </message>
    <message>
        <source>犬B型脑钠肽前体</source>
        <translation>개 NT-proBNP</translation>
    </message>
    <message>
        <source>猫B型脑钠肽前体</source>
        <translation>고양이 NT-proBNP</translation>
    </message>
    <message>
        <source>皮质醇</source>
        <translation>코르티솔</translation>
    </message>
    <message>
        <source>对称二甲基精氨酸</source>
        <translation>대칭성 디메틸아르기닌</translation>
    </message>
    <message>
        <source>猫白血病抗原</source>
        <translation>고양이 백혈병 바이러스 항원</translation>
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
        <translation>검사 취소 중입니다. 기다려 주세요</translation>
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
        <translation>검사 취소</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>검사를 취소하시겠습니까? 확인하면 카드는 폐기됩니다!</translation>
    </message>
</context>
<context>
    <name>ImmCheckResultDialog</name>
    <message>
        <source>0401 通讯故障</source>
        <translation>0401 통신 오류</translation>
    </message>
    <message>
        <source>0402 通讯线已断开，请重新连接</source>
        <translation>0402 케이블이 분리되었습니다. 다시 연결하세요</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>트레이 넣기</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>종: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>환자명: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>보호자: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>차트 번호: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>성별: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>나이: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>검체 유형: %1</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>카드 로트: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>검사 항목</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>결과 해석</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>%1 결과 해석</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>보고 시간: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>검사자: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>확인자: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>이 결과는 해당 검체에만 유효합니다</translation>
    </message>
    <message>
        <source>是否继续“快速检测”？</source>
        <translation>빠른 검사를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>오류 코드: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>케이블이 분리되었습니다. 다시 연결하세요</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>면역 검사 보고서</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>종: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>환자명: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>보호자: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>차트 번호: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>성별: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>나이: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>검체 유형: %1</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>카드 로트: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>의뢰 시간:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>검사 시간: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>인쇄 시간: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>참고 범위</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>비고: 각 증례의 진단은 복잡하고 개체마다 다르므로 이 해석은 참고용이며 진단의 유일한 근거가 될 수 없습니다.</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>의뢰자:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>검사자:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>확인자:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>비고:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>참고: 이 결과는 해당 검체에만 유효합니다</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>경도 감염</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>중등도 감염</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>중증 감염</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>관찰기</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>염증기</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>심각한 감염</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>항체 수준 낮음</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>항체 수준 중간</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>항체 수준 높음</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>약양성</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>양성</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>강양성</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>무발정기</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>발정전기</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>발정기</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>발정휴지기</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>低</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>정상 하한</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>의심</translation>
    </message>
    <message>
        <source>高</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP 정상</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>심기능 이상 의심, 추가 검사 권장</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>심장 추가 검사 권장</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>부신피질 기능 이상, 다른 검사와 함께 판단</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>부신피질 기능 이상, 임상 증상 및 다른 결과와 함께 판단</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>신장 이상 의심(추가 검사 권장)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>신장 질환 가능성 높음</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>감염 위험 높음(추가 검사 필요)</translation>
    </message>
    <message>
        <source>&lt;%1mg/L 正常</source>
        <translation>&lt;%1mg/L 정상</translation>
    </message>
    <message>
        <source>%1-%2mg/L 轻度感染</source>
        <translation>%1-%2mg/L 경도 감염</translation>
    </message>
    <message>
        <source>%1-%2mg/L 中度感染</source>
        <translation>%1-%2mg/L 중등도 감염</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 重度感染</source>
        <translation>&gt;%1mg/L 중증 감염</translation>
    </message>
    <message>
        <source>%1-%2mg/L 观察期</source>
        <translation>%1-%2mg/L 관찰기</translation>
    </message>
    <message>
        <source>%1-%2mg/L 炎症期</source>
        <translation>%1-%2mg/L 염증기</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 严重感染</source>
        <translation>&gt;%1mg/L 심각한 감염</translation>
    </message>
    <message>
        <source>&lt;%1IU/L 阴性</source>
        <translation>&lt;%1IU/L 음성</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平低</source>
        <translation>%1-%2IU/L 항체 수준 낮음</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平中等</source>
        <translation>%1-%2IU/L 항체 수준 중간</translation>
    </message>
    <message>
        <source>≥%1IU/L 抗体水平高</source>
        <translation>≥%1IU/L 항체 수준 높음</translation>
    </message>
    <message>
        <source>≤%1ug/mL 阴性</source>
        <translation>≤%1ug/mL 음성</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 弱阳性</source>
        <translation>&gt;%1ug/mL 약양성</translation>
    </message>
    <message>
        <source>≥%1ug/mL 阳性</source>
        <translation>≥%1ug/mL 양성</translation>
    </message>
    <message>
        <source>≥%1ug/mL 强阳性</source>
        <translation>≥%1ug/mL 강양성</translation>
    </message>
    <message>
        <source>&lt;%1ug/L 正常</source>
        <translation>&lt;%1ug/L 정상</translation>
    </message>
    <message>
        <source>%1-%2ug/L 偏高</source>
        <translation>%1-%2ug/L 높음</translation>
    </message>
    <message>
        <source>%1-%2ug/L 阳性</source>
        <translation>%1-%2ug/L 양성</translation>
    </message>
    <message>
        <source>&gt;%1ug/L 强阳性</source>
        <translation>&gt;%1ug/L 강양성</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 阳性</source>
        <translation>&gt;%1ug/mL 양성</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 强阳性</source>
        <translation>&gt;%1ug/mL 강양성</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 乏情期</source>
        <translation>&lt;%1ng/mL 무발정기</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 发情前期</source>
        <translation>%1-%2ng/mL 발정전기</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 发情期</source>
        <translation>%1-%2ng/mL 발정기</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 间情期</source>
        <translation>&gt;%1ng/mL 발정휴지기</translation>
    </message>
    <message>
        <source>&lt;%1nmol/L 低</source>
        <translation>&lt;%1nmol/L 낮음</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常偏低</source>
        <translation>%1-%2nmol/L 정상 하한</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常</source>
        <translation>%1-%2nmol/L 정상</translation>
    </message>
    <message>
        <source>&gt;%1nmol/L 偏高</source>
        <translation>&gt;%1nmol/L 높음</translation>
    </message>
    <message>
        <source>&lt;%1pmol/L B型脑钠肽前体浓度正常</source>
        <translation>&lt;%1pmol/L NT-proBNP 정상</translation>
    </message>
    <message>
        <source>%1-%2pmol/L 心功能异常 浓度含量较高建议进一步检查</source>
        <translation>%1-%2pmol/L 심기능 이상, 농도 높음, 추가 검사 권장</translation>
    </message>
    <message>
        <source>&gt;%1pmol/L 阳性</source>
        <translation>&gt;%1pmol/L 양성</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 肾上腺皮质功能异常，建议结合其它检查仪器判断</source>
        <translation>&lt;%1ng/mL 부신피질 기능 이상, 다른 검사와 함께 판단 권장</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 正常</source>
        <translation>%1-%2ng/mL 정상</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断</source>
        <translation>&gt;%1ng/mL 부신피질 기능 이상, 임상 증상 및 다른 결과와 함께 판단 권장</translation>
    </message>
    <message>
        <source>&lt;%1ug/dL 阴性</source>
        <translation>&lt;%1ug/dL 음성</translation>
    </message>
    <message>
        <source>%1-%2ug/dL 疑似肾脏异常（建议进一步检查）</source>
        <translation>%1-%2ug/dL 신장 이상 의심(추가 검사 권장)</translation>
    </message>
    <message>
        <source>&gt;%1ug/dL 患肾脏疾病可能性高</source>
        <translation>&gt;%1ug/dL 신장 질환 가능성 높음</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 阴性</source>
        <translation>&lt;%1ng/mL 음성</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 感染风险高(需进一步检查)</source>
        <translation>%1-%2ng/mL 감염 위험 높음(추가 검사 필요)</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 阳性</source>
        <translation>&gt;%1ng/mL 양성</translation>
    </message>
    <message>
        <source>请联系当地经销商或%1</source>
        <translation>현지 대리점 또는 %1에 문의하세요</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>현지 대리점에 문의하세요</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>검사 항목: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>검사 결과: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>결과 해석: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>보고 시간: %1</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>검사 취소</translation>
    </message>
    <message>
        <source>请扫描检测卡信息</source>
        <translation>검사 카드 코드를 스캔하세요</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>오류 코드: 0212</translation>
    </message>
    <message>
        <source>检测卡已过期,请更换检测卡</source>
        <translation>카드 유효기간이 지났습니다. 다른 카드를 사용하세요.</translation>
    </message>
    <message>
        <source>检测卡二维码已使用过,请勿重复扫描</source>
        <translation>이미 사용된 카드 코드입니다. 다시 스캔하지 마세요.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>코드가 올바르지 않습니다. 다시 스캔하세요.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;</source>
        <translation>&quot;%1&quot; 검사를 진행하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ImmDeviceInfoDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>硬件版本:</source>
        <translation>하드웨어:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>장비 번호:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>기다려 주세요</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>통신 화면에서 네트워크를 설정하세요</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>업데이트 파일을 아직 다 받지 못했습니다. 나중에 업데이트하세요.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>이미 최신 버전입니다!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>네트워크 연결이 끊어졌습니다. 다시 연결하세요.</translation>
    </message>
    <message>
        <source>免疫硬件发现新版本,请更新</source>
        <translation>면역 하드웨어 새 버전이 있습니다. 업데이트하세요</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>업데이트 성공!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>업데이트 실패!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>통신 케이블이 분리되었습니다. 다시 연결하세요!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>통신 오류!</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>압축 중</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>업로드 중</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>업로드 실패!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>업로드 성공!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>업로드 시간 초과!</translation>
    </message>
</context>
<context>
    <name>ImmFaultBox</name>
    <message>
        <source>故障码：0401</source>
        <translation>오류 코드: 0401</translation>
    </message>
    <message>
        <source>通讯故障</source>
        <translation>통신 오류</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>오류 코드: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>케이블이 분리되었습니다. 다시 연결하세요</translation>
    </message>
    <message>
        <source>故障码：0004</source>
        <translation>오류 코드: 0004</translation>
    </message>
    <message>
        <source>请联系当地经销商或</source>
        <translation>현지 대리점 또는 다음 주소로 문의하세요:</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>현지 대리점에 문의하세요</translation>
    </message>
    <message>
        <source>故障码：0405</source>
        <translation>오류 코드: 0405</translation>
    </message>
    <message>
        <source>故障码：0406</source>
        <translation>오류 코드: 0406</translation>
    </message>
    <message>
        <source>故障码：0407</source>
        <translation>오류 코드: 0407</translation>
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
        <translation>다음</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>트레이 넣기</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>트레이 여는 중...</translation>
    </message>
    <message>
        <source>请将检测卡放入机器</source>
        <translation>검사 카드를 장비에 넣으세요</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>트레이 닫는 중...</translation>
    </message>
</context>
<context>
    <name>ImmPatientInformationDialog</name>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>검사를 취소하시겠습니까? 확인하면 카드는 폐기됩니다!</translation>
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
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>검사 취소</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>전혈</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>혈청</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>혈장</translation>
    </message>
    <message>
        <source>粪  便</source>
        <translation>분변</translation>
    </message>
    <message>
        <source>结膜上皮细胞 </source>
        <translation>결막 세포</translation>
    </message>
    <message>
        <source>口腔上皮细胞 </source>
        <translation>구강 세포</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>전혈</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>혈청</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>혈장</translation>
    </message>
    <message>
        <source>粪便</source>
        <translation>분변</translation>
    </message>
    <message>
        <source>结膜上皮细胞</source>
        <translation>결막 상피세포</translation>
    </message>
    <message>
        <source>口腔上皮细胞</source>
        <translation>구강 상피세포</translation>
    </message>
</context>
<context>
    <name>InHubSettingDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>저장되었습니다</translation>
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
        <translation>다음</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>검사 취소</translation>
    </message>
    <message>
        <source>请输入质控品批号:</source>
        <translation>컨트롤 로트 번호:</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>검사를 취소하시겠습니까? 확인하면 디스크는 폐기됩니다!</translation>
    </message>
</context>
<context>
    <name>InputPasswordDialog</name>
    <message>
        <source>确 定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>비밀번호 입력:</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>비밀번호 오류</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>生化检测</source>
        <translation>생화학 검사</translation>
    </message>
    <message>
        <source>免疫检测</source>
        <translation>면역 검사</translation>
    </message>
    <message>
        <source>新品介绍</source>
        <translation>신제품 소개</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>调试</source>
        <translation>디버그</translation>
    </message>
    <message>
        <source>生产老化</source>
        <translation>생산 에이징</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>에이징</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>오류 정보</translation>
    </message>
    <message>
        <source>故障码:%1</source>
        <translation>오류 코드: %1</translation>
    </message>
    <message>
        <source>免疫设备开机报错</source>
        <translation>면역 장비 시작 오류 </translation>
    </message>
    <message>
        <source>是否退出程序并关机？</source>
        <translation>프로그램을 종료하고 전원을 끄시겠습니까?</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>기다려 주세요</translation>
    </message>
    <message>
        <source>软件发现新版本,请更新</source>
        <translation>소프트웨어 새 버전이 있습니다. 업데이트하세요</translation>
    </message>
    <message>
        <source>硬件1发现新版本,请更新</source>
        <translation>메인보드 펌웨어 새 버전이 있습니다. 업데이트하세요</translation>
    </message>
    <message>
        <source>硬件2发现新版本,请更新</source>
        <translation>FPGA 펌웨어 새 버전이 있습니다. 업데이트하세요</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>소프트웨어: </translation>
    </message>
    <message>
        <source>硬件1</source>
        <translation>메인보드: </translation>
    </message>
    <message>
        <source>硬件2</source>
        <translation>FPGA: </translation>
    </message>
    <message>
        <source>免疫硬件</source>
        <translation>면역 모듈: </translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>새 버전이 있습니다. 업데이트하세요</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>업데이트 성공!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>업데이트 실패!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>케이블이 분리되었습니다. 다시 연결하세요!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>통신 오류!</translation>
    </message>
    <message>
        <source>扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；</source>
        <translation>스캐너 오류. 외장 스캐너는 다시 꽂고, 내장 스캐너는 장비를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>故障码：0302</source>
        <translation>오류 코드: 0302</translation>
    </message>
    <message>
        <source>检测进行中，无法做质控</source>
        <translation>검사 진행 중에는 QC를 할 수 없습니다</translation>
    </message>
    <message>
        <source>确认进行质控检测？</source>
        <translation>QC 검사를 진행하시겠습니까?</translation>
    </message>
    <message>
        <source>如做生化检测请返回主界面</source>
        <translation>생화학 검사는 메인 화면으로 돌아가서 하세요</translation>
    </message>
    <message>
        <source>当前硬件版本1不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1升级。</source>
        <translation>하드웨어 1 펌웨어가 최신 버전이 아닙니다. &quot;시스템 설정&quot; → &quot;장비 정보&quot;에서 업데이트하세요.</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>용지가 없습니다. 용지를 교체하세요</translation>
    </message>
</context>
<context>
    <name>Net3GConfigureDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>连  接</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>没有连接网络</source>
        <translation>네트워크 미연결</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>서버에 연결되었습니다</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>기다려 주세요</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>네트워크 연결 실패</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>네트워크 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>已拨号，未连接至服务器</source>
        <translation>회선 연결됨, 서버 없음</translation>
    </message>
</context>
<context>
    <name>NetworkSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>无线局域网</source>
        <translation>무선 LAN</translation>
    </message>
    <message>
        <source>蜂窝网络</source>
        <translation>셀룰러 네트워크</translation>
    </message>
</context>
<context>
    <name>NotStoredBox</name>
    <message>
        <source>结果未保存</source>
        <translation>결과가 저장되지 않음</translation>
    </message>
    <message>
        <source>数据库写入失败</source>
        <translation>데이터베이스 쓰기 실패</translation>
    </message>
    <message>
        <source>请打印或抄录本次结果</source>
        <translation>이 결과를 인쇄하거나 기록하십시오</translation>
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
        <translation>확인</translation>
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
        <translation>입력값은 %1을(를) 넘을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>OperateSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>撕蓝膜提示</source>
        <translation>필름 제거 안내</translation>
    </message>
    <message>
        <source>水盒盘提示</source>
        <translation>물 트레이 안내</translation>
    </message>
    <message>
        <source>样本离心提示</source>
        <translation>원심분리 안내</translation>
    </message>
</context>
<context>
    <name>OrganizationCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>医院名称：</source>
        <translation>병원 이름:</translation>
    </message>
    <message>
        <source>手机号：</source>
        <translation>전화번호:</translation>
    </message>
    <message>
        <source>经销商公司名：</source>
        <translation>대리점:</translation>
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
        <translation>다음</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>트레이 넣기</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>트레이 여는 중...</translation>
    </message>
    <message>
        <source>请将盘片放入机器</source>
        <translation>디스크를 트레이에 넣으세요</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>트레이 닫는 중...</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>현지 대리점에 문의하세요</translation>
    </message>
    <message>
        <source>或</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>오류 코드: %1</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商。</source>
        <translation>0304 하드웨어 오류. 오류가 반복되면 검사를 중단하고 현지 대리점에 문의하세요.</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商或service@vextal.com。</source>
        <translation>0304 하드웨어 오류. 오류가 반복되면 검사를 중단하고 현지 대리점 또는 service@vextal.com에 문의하세요.</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>          생화학 검사 보고서</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>종: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>환자명: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>보호자: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>차트 번호: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>성별: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>나이: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>검체: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>디스크 로트: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>보고 시간: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>검사자: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>확인자: </translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>인쇄 중</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>생화학 검사 보고서</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>QC 검사 보고서</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>종: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>환자명: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>보호자: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>차트 번호: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>성별: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>나이: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>검체: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>디스크 로트: %1</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>컨트롤 로트: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>의뢰 시간: </translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>검사 시간: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>인쇄 시간: %1</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>디스크를 꺼내세요</translation>
    </message>
</context>
<context>
    <name>OutputSelectDialog</name>
    <message>
        <source>正常</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>경도 감염</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>중등도 감염</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>중증 감염</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>관찰기</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>염증기</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>심각한 감염</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>항체 수준 낮음</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>항체 수준 중간</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>항체 수준 높음</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>약양성</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>양성</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>강양성</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>무발정기</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>발정전기</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>발정기</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>발정휴지기</translation>
    </message>
    <message>
        <source>低</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>정상 하한</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打  印</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>케이블 업로드</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>클라우드 업로드</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>LIS 업로드</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>외부 프린터를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>프린터 케이블을 다시 연결하세요</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>용지가 없습니다. 용지를 교체하세요</translation>
    </message>
    <message>
        <source>打印完成</source>
        <translation>인쇄 완료</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>결과 보고서를 인쇄하시겠습니까?</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>데이터 케이블이 연결되지 않았습니다!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>업로드 완료!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>통신 화면에서 네트워크를 설정하세요</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>대상 네트워크에 연결되지 않았습니다!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>대상 네트워크에 연결되지 않았습니다!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>업로드 시간 초과!</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>비고: 각 증례의 진단은 복잡하고 개체마다 다르므로 이 해석은 참고용이며 진단의 유일한 근거가 될 수 없습니다.</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>종: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>환자명: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>보호자: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>차트 번호: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>성별: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>나이: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>검체 유형: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>의뢰 시간:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>검사 시간: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>인쇄 시간: %1</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>의뢰자:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>검사자:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>확인자:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>참고: 이 결과는 해당 검체에만 유효합니다</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>임상적 의의</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>디스크 로트: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>참고치</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>결과 해석</translation>
    </message>
    <message>
        <source>高</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>备    注：%1</source>
        <translation>비고: %1</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>면역 검사 보고서</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>카드 로트: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>비고:</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>개인정보 처리방침에 동의하지 않으면 검사 결과를 서버로 업로드할 수 없습니다. 동의하시겠습니까?</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>업로드 중</translation>
    </message>
</context>
<context>
    <name>PanelTypeHelpDialog</name>
    <message>
        <source>跳  过</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>否</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>上 一 步</source>
        <translation>이전 단계</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>다시 보지 않기</translation>
    </message>
    <message>
        <source>盘片是否已撕掉蓝色膜?</source>
        <translation>디스크의 파란 필름을 제거했습니까?</translation>
    </message>
    <message>
        <source>释放稀释液</source>
        <translation>희석액 방출</translation>
    </message>
    <message>
        <source>将盘片平放在桌面上，用拇指按压稀释液按钮，直到听到“咔”的一声，稀释液即被释放。</source>
        <translation>디스크를 책상 위에 평평하게 놓고 딸깍 소리가 날 때까지 엄지로 희석액 버튼을 누르십시오. 희석액이 방출됩니다.</translation>
    </message>
    <message>
        <source>加入样本</source>
        <translation>검체 주입</translation>
    </message>
    <message>
        <source>用移液器吸取样本，垂直插入加样孔，缓慢注入至样本腔加满，不要产生气泡。</source>
        <translation>피펫으로 검체를 흡입하여 주입구에 수직으로 꽂고, 기포가 생기지 않도록 검체 챔버를 천천히 채우십시오.</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>现用密码:</source>
        <translation>현재 비밀번호:</translation>
    </message>
    <message>
        <source>新密码:</source>
        <translation>새 비밀번호:</translation>
    </message>
    <message>
        <source>确认新密码:</source>
        <translation>새 비밀번호 확인:</translation>
    </message>
    <message>
        <source>旧密码验证失败</source>
        <translation>현재 비밀번호가 맞지 않습니다</translation>
    </message>
    <message>
        <source>两次输入的新密码不一致，请确认</source>
        <translation>새 비밀번호가 서로 다릅니다. 확인하세요</translation>
    </message>
    <message>
        <source>新旧密码不能相同</source>
        <translation>새 비밀번호는 이전 비밀번호와 달라야 합니다</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>비밀번호는 비워 둘 수 없습니다. 확인 후 다시 시도하세요!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>저장되었습니다</translation>
    </message>
</context>
<context>
    <name>PatientInformationDialog</name>
    <message>
        <source>上 一 步</source>
        <translation>이전 단계</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>검사 취소</translation>
    </message>
    <message>
        <source>*宠物种类：</source>
        <translation>*종:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>환자명:</translation>
    </message>
    <message>
        <source>*宠物年龄：</source>
        <translation>*나이:</translation>
    </message>
    <message>
        <source>病  历  号：</source>
        <translation>차트 번호:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>보호자:</translation>
    </message>
    <message>
        <source>宠物性别：</source>
        <translation>성별:</translation>
    </message>
    <message>
        <source>带 * 为必填选项</source>
        <translation>* 표시는 필수 항목입니다</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>세</translation>
    </message>
    <message>
        <source>月</source>
        <translation>개월</translation>
    </message>
    <message>
        <source>天</source>
        <translation>일</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>수컷</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>암컷</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>중성화</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>请输入宠物年龄</source>
        <translation>나이를 입력하세요</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>검사를 취소하시겠습니까? 확인하면 디스크는 폐기됩니다!</translation>
    </message>
</context>
<context>
    <name>PhoneticCfg</name>
    <message>
        <source>请确定已经安装中文字库</source>
        <translation>중국어 글꼴이 설치되어 있는지 확인하세요</translation>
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
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>请关闭电源</source>
        <translation>전원을 끄세요</translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <source>我已阅读并同意《隐私政策》</source>
        <translation>개인정보 처리방침을 읽고 동의합니다</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>ProgressBarSplashScreen</name>
    <message>
        <source>环境温度较低时，系统升温时间会延长。</source>
        <translation>주변 온도가 낮으면 예열 시간이 길어집니다.</translation>
    </message>
    <message>
        <source>系统升温中...</source>
        <translation>예열 중...</translation>
    </message>
    <message>
        <source>系统自检中...</source>
        <translation>자가 진단 중...</translation>
    </message>
</context>
<context>
    <name>ProjectThread</name>
    <message>
        <source>初始状态</source>
        <translation>초기 상태</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>검사 시작</translation>
    </message>
    <message>
        <source>暂停检测</source>
        <translation>검사 일시 정지</translation>
    </message>
    <message>
        <source>初始化完毕</source>
        <translation>초기화 완료</translation>
    </message>
    <message>
        <source>混合中</source>
        <translation>혼합 중</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>검사 중</translation>
    </message>
    <message>
        <source>HDL-C混合中</source>
        <translation>HDL-C 혼합 중</translation>
    </message>
    <message>
        <source>HDL-C检测中</source>
        <translation>HDL-C 측정 중</translation>
    </message>
    <message>
        <source>检测完毕</source>
        <translation>검사 완료</translation>
    </message>
    <message>
        <source>检测中止</source>
        <translation>검사 중단</translation>
    </message>
    <message>
        <source>iQC出错</source>
        <translation>iQC 오류</translation>
    </message>
    <message>
        <source>电机转速出错</source>
        <translation>모터 속도 오류</translation>
    </message>
    <message>
        <source>温度故障</source>
        <translation>온도 오류</translation>
    </message>
    <message>
        <source>检测出错</source>
        <translation>검사 오류</translation>
    </message>
</context>
<context>
    <name>QCChkTypeSelectDialog</name>
    <message>
        <source>演示盘片</source>
        <translation>데모 디스크</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>마취 전 패널</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>응급 패널</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>건강 검진 패널</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>전해질</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>간·신장 패널</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>신장 패널</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>간 패널</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>마취 전 패널 Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>재검 3항목 패널</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>대동물 패널</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>암모니아 패널</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>조류·파충류 패널</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>GLU·지질·HCY 패널</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>췌장염 패널</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>혈액가스 패널</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>당뇨 패널</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>신장 패널</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>말 패널</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>전해질 (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>건강 검진 패널 Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>총담즙산 패널</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>종합 패널 (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>종합 패널 (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>개 염증 패널</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>응고 패널 (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>고양이 염증 패널</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>염증 패널</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>종합 패널 (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>종합 패널 (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>응급 패널 (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>간 패널 (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>신장 패널 (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>마취 전 Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>말 패널 (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>전해질 (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>종합 패널 (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>건강 검진 Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>건강 검진 (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>당뇨 패널 (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>조류·파충류 (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>대동물 (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>개 염증 (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>고양이 염증 (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>응고 패널 (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>간·신장 (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>염증 패널 (6+2)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>건강 검진 (13+4)</translation>
    </message>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>수술 전 디스크 (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>마취 전 Plus (9+2)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>没有质控项目！</source>
        <translation>QC 항목이 없습니다!</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>업로드 중</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>업로드 완료!</translation>
    </message>
</context>
<context>
    <name>QCResultDialog</name>
    <message>
        <source>盘片批号: %1-</source>
        <translation>디스크 로트: %1-</translation>
    </message>
    <message>
        <source>检验项目           检验结果            单位
</source>
        <translation>검사 항목          결과              단위
</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>보고 시간: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>打 印</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>디스크 로트: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>검사 항목</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>결과 보고서를 인쇄하시겠습니까?</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>외부 프린터를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>프린터 케이블을 다시 연결하세요</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>QC 검사 보고서</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>QC 로트: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>디스크 로트: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>검사 시간: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>인쇄 시간: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>비고:</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>没有质控批号！</source>
        <translation>QC 로트가 없습니다!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>猫</source>
        <translation>고양이</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>개</translation>
    </message>
    <message>
        <source>马</source>
        <translation>말</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>젖소</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>소</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>토끼</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>코끼리</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>염소</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>원숭이</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>양</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>돼지</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>랫드</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>东部箱龟</source>
        <translation>동부상자거북</translation>
    </message>
    <message>
        <source>中国水龙</source>
        <translation>중국물도마뱀</translation>
    </message>
    <message>
        <source>仓鼠</source>
        <translation>햄스터</translation>
    </message>
    <message>
        <source>和尚鹦鹉</source>
        <translation>퀘이커앵무</translation>
    </message>
    <message>
        <source>射纹龟</source>
        <translation>방사거북</translation>
    </message>
    <message>
        <source>滑龟巴西龟</source>
        <translation>붉은귀거북</translation>
    </message>
    <message>
        <source>牡丹鹦鹉</source>
        <translation>모란앵무</translation>
    </message>
    <message>
        <source>玄凤鹦鹉</source>
        <translation>왕관앵무</translation>
    </message>
    <message>
        <source>玉米蛇</source>
        <translation>콘스네이크</translation>
    </message>
    <message>
        <source>石斑龟/蛋龟/草龟</source>
        <translation>남생이</translation>
    </message>
    <message>
        <source>红腿陆龟</source>
        <translation>붉은발거북</translation>
    </message>
    <message>
        <source>绿鬣蜥</source>
        <translation>그린이구아나</translation>
    </message>
    <message>
        <source>苏卡达陆龟</source>
        <translation>설카타육지거북</translation>
    </message>
    <message>
        <source>蓝舌石龙子</source>
        <translation>블루텅스킨크</translation>
    </message>
    <message>
        <source>虎皮鹦鹉</source>
        <translation>사랑앵무</translation>
    </message>
    <message>
        <source>蜜袋鼯</source>
        <translation>슈가글라이더</translation>
    </message>
    <message>
        <source>豚鼠</source>
        <translation>기니피그</translation>
    </message>
    <message>
        <source>豹纹陆龟</source>
        <translation>레오파드육지거북</translation>
    </message>
    <message>
        <source>貂</source>
        <translation>밍크</translation>
    </message>
    <message>
        <source>金刚鹦鹉</source>
        <translation>마코앵무</translation>
    </message>
    <message>
        <source>鬃狮蜥蜴</source>
        <translation>비어디드래곤</translation>
    </message>
    <message>
        <source>鸽子</source>
        <translation>비둘기</translation>
    </message>
    <message>
        <source>黄缘龟</source>
        <translation>노란테상자거북</translation>
    </message>
    <message>
        <source>黄金蟒</source>
        <translation>골든파이톤</translation>
    </message>
    <message>
        <source>龙猫</source>
        <translation>친칠라</translation>
    </message>
    <message>
        <source>果糖胺反映动物近1-3周的平均血糖水平，不受单次采血时血糖波动的影响；
可结合下表评估糖尿病病畜的血糖控制效果：
果糖胺（umol/L）   正接受治疗糖尿病病畜的血糖控制效果
316-421            控制良好
421-473            控制一般
＞473              控制较差，需调整治疗方案
＜316              可能存在低血糖，需减少胰岛素用量</source>
        <translation>프럭토사민은 최근 1~3주간의 평균 혈당을 반영하며 1회 채혈 시의 혈당 변동에 영향을 받지 않습니다;
아래 표로 당뇨병 환자의 혈당 조절 정도를 평가할 수 있습니다:
프럭토사민(umol/L)   치료 중인 당뇨병 환자의 혈당 조절
316-421            조절 양호
421-473            조절 보통
&gt;473               조절 불량, 치료 계획 조정 필요
&lt;316               저혈당 가능, 인슐린 용량 감량 필요</translation>
    </message>
    <message>
        <source>升高常见于脱水、慢性炎症、免疫介导性疾病、肿瘤；降低常见于营养不良、肝功能不全、肾病、失血、肠道蛋白丢失</source>
        <translation>증가: 탈수, 만성 염증, 면역매개성 질환, 종양; 감소: 영양불량, 간기능부전, 신장 질환, 실혈, 장관 단백 소실</translation>
    </message>
    <message>
        <source>升高常见于脱水；降低常见于肝功能不全、肾小球疾病、蛋白丢失性肠病、营养不良、失血</source>
        <translation>증가: 탈수; 감소: 간기능부전, 사구체 질환, 단백소실성 장병증, 영양불량, 실혈</translation>
    </message>
    <message>
        <source>升高常见于恶性肿瘤、甲状旁腺功能亢进、维生素D中毒、肾上腺皮质功能减退；降低常见于低白蛋白血症、急性胰腺炎、产后低钙血症、肾功能衰竭</source>
        <translation>증가: 악성 종양, 부갑상샘기능항진증, 비타민 D 중독, 부신피질기능저하증; 감소: 저알부민혈증, 급성 췌장염, 산후 저칼슘혈증, 신부전</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞损伤、胆道阻塞</source>
        <translation>증가: 용혈성 질환, 간세포 손상, 담도 폐쇄</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝细胞损伤</source>
        <translation>증가: 담즙정체, 담도 폐쇄, 간세포 손상</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、尿路阻塞；降低常见于肌肉量减少、恶病质</source>
        <translation>증가: 신기능부전, 탈수, 요로 폐쇄; 감소: 근육량 감소, 악액질</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呕吐、呼吸性酸中毒代偿；降低常见于代谢性酸中毒、腹泻、肾功能衰竭、糖尿病酮症酸中毒</source>
        <translation>증가: 대사성 알칼리증, 구토, 호흡성 산증 보상; 감소: 대사성 산증, 설사, 신부전, 당뇨병성 케톤산증</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、幼龄动物生长期、维生素D中毒、甲状旁腺功能减退；降低常见于甲状旁腺功能亢进、营养不良、糖尿病治疗期</source>
        <translation>증가: 신기능부전, 어린 동물의 성장기, 비타민 D 중독, 부갑상샘기능저하증; 감소: 부갑상샘기능항진증, 영양불량, 당뇨병 치료 중</translation>
    </message>
    <message>
        <source>升高常见于甲状腺功能减退、糖尿病、肾上腺皮质功能亢进、胆汁淤积、肾病综合征；降低常见于肝功能不全、蛋白丢失性肠病、营养不良</source>
        <translation>증가: 갑상샘기능저하증, 당뇨병, 부신피질기능항진증, 담즙정체, 신증후군; 감소: 간기능부전, 단백소실성 장병증, 영양불량</translation>
    </message>
    <message>
        <source>升高常见于糖尿病、应激、肾上腺皮质功能亢进、药物影响；降低常见于胰岛素瘤、肝功能不全、败血症、幼龄动物饥饿</source>
        <translation>증가: 당뇨병, 스트레스, 부신피질기능항진증, 약물 영향; 감소: 인슐린종, 간기능부전, 패혈증, 어린 동물의 기아</translation>
    </message>
    <message>
        <source>升高常见于原发性肝细胞和肝胆系统疾病，代谢性紊乱，继发性肝脏疾病，药物影响</source>
        <translation>증가: 원발성 간세포 및 간담도 질환, 대사 이상, 이차성 간질환, 약물 영향</translation>
    </message>
    <message>
        <source>升高常见于肝细胞损伤、肌肉损伤、溶血</source>
        <translation>증가: 간세포 손상, 근육 손상, 용혈</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝胆疾病、糖皮质激素影响</source>
        <translation>증가: 담즙정체, 담도 폐쇄, 간담도 질환, 글루코코르티코이드 영향</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、骨骼生长或骨病、肾上腺皮质功能亢进、药物影响</source>
        <translation>증가: 담즙정체, 뼈 성장 또는 골질환, 부신피질기능항진증, 약물 영향</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、高蛋白饮食、消化道出血；降低常见于肝功能不全、门静脉短路、低蛋白饮食、多尿</source>
        <translation>증가: 신기능부전, 탈수, 고단백 식이, 소화관 출혈; 감소: 간기능부전, 문맥전신단락, 저단백 식이, 다뇨</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、痛风、组织大量分解、禽类脱水；降低常见于严重肝病</source>
        <translation>증가: 신기능부전, 통풍, 대량 조직 분해, 조류의 탈수; 감소: 중증 간질환</translation>
    </message>
    <message>
        <source>升高常见于肾功能衰竭、尿路阻塞、肾上腺皮质功能减退、溶血；降低常见于呕吐、腹泻、利尿剂使用、厌食</source>
        <translation>증가: 신부전, 요로 폐쇄, 부신피질기능저하증, 용혈; 감소: 구토, 설사, 이뇨제 사용, 식욕부진</translation>
    </message>
    <message>
        <source>升高常见于脱水、饮水不足、尿崩症；降低常见于呕吐、腹泻、肾上腺皮质功能减退、利尿剂使用</source>
        <translation>증가: 탈수, 음수 부족, 요붕증; 감소: 구토, 설사, 부신피질기능저하증, 이뇨제 사용</translation>
    </message>
    <message>
        <source>升高常见于脱水、代谢性酸中毒；降低常见于呕吐、胃液丢失、代谢性碱中毒</source>
        <translation>증가: 탈수, 대사성 산증; 감소: 구토, 위액 소실, 대사성 알칼리증</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水；降低常见于营养不良、腹泻、糖尿病、反刍动物低镁血症</source>
        <translation>증가: 신기능부전, 탈수; 감소: 영양불량, 설사, 당뇨병, 반추동물의 저마그네슘혈증</translation>
    </message>
    <message>
        <source>升高常见于心肌损伤、肝细胞损伤、肌肉损伤、溶血、肿瘤</source>
        <translation>증가: 심근 손상, 간세포 손상, 근육 손상, 용혈, 종양</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、肠道疾病、糖皮质激素影响</source>
        <translation>증가: 췌장염, 신기능부전, 장 질환, 글루코코르티코이드 영향</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、剧烈运动、肌内注射、心肌损伤、长时间躺卧</source>
        <translation>증가: 근육 손상, 격렬한 운동, 근육 주사, 심근 손상, 장시간 누움</translation>
    </message>
    <message>
        <source>升高常见于慢性炎症、感染、免疫介导性疾病、肿瘤、脱水；降低常见于免疫缺陷、失血、蛋白丢失性肠病</source>
        <translation>증가: 만성 염증, 감염, 면역매개성 질환, 종양, 탈수; 감소: 면역결핍, 실혈, 단백소실성 장병증</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞摄取或结合胆红素障碍</source>
        <translation>증가: 용혈성 질환, 간세포의 빌리루빈 섭취 또는 포합 장애</translation>
    </message>
    <message>
        <source>升高常见于门静脉短路、肝功能衰竭、尿素循环障碍、高蛋白饮食</source>
        <translation>증가: 문맥전신단락, 간부전, 요소회로 장애, 고단백 식이</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、糖皮质激素影响</source>
        <translation>증가: 췌장염, 신기능부전, 글루코코르티코이드 영향</translation>
    </message>
    <message>
        <source>升高常见于组织缺氧、休克、败血症、剧烈运动、肝功能不全</source>
        <translation>증가: 조직 저산소증, 쇼크, 패혈증, 격렬한 운동, 간기능부전</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呼吸性碱中毒；降低常见于代谢性酸中毒、呼吸性酸中毒</source>
        <translation>증가: 대사성 알칼리증, 호흡성 알칼리증; 감소: 대사성 산증, 호흡성 산증</translation>
    </message>
    <message>
        <source>升高常见于肝功能不全、门静脉短路、胆汁淤积</source>
        <translation>증가: 간기능부전, 문맥전신단락, 담즙정체</translation>
    </message>
    <message>
        <source>升高常见于餐后采血、糖尿病、甲状腺功能减退、胰腺炎、原发性高脂血症；降低常见于营养不良、吸收不良</source>
        <translation>증가: 식후 채혈, 당뇨병, 갑상샘기능저하증, 췌장염, 원발성 고지혈증; 감소: 영양불량, 흡수불량</translation>
    </message>
    <message>
        <source>（1）＜10mg/L：正常;
（2）10-30mg/L：轻度炎症，建议结合临床复查;
（3）＞30mg/L：明显的全身性炎症反应</source>
        <translation>(1) &lt;10mg/L: 정상;
(2) 10-30mg/L: 경도 염증, 임상 소견과 함께 재검 권장;
(3) &gt;30mg/L: 뚜렷한 전신 염증 반응</translation>
    </message>
    <message>
        <source>（1）＜5ug/mL：正常;
（2）5-20ug/mL：轻度炎症，建议结合临床复查;
（3）＞20ug/mL：明显的全身性炎症反应</source>
        <translation>(1) &lt;5ug/mL: 정상;
(2) 5-20ug/mL: 경도 염증, 임상 소견과 함께 재검 권장;
(3) &gt;20ug/mL: 뚜렷한 전신 염증 반응</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：抗体水平不足，建议接种疫苗;
（2）弱阳性 (+)：抗体水平偏低，建议加强免疫;
（3）阳性 (++)：抗体水平具有保护力</source>
        <translation>(1) 음성 (-): 항체 수준 부족, 예방접종 권장;
(2) 약양성 (+): 항체 수준 낮음, 추가 접종 권장;
(3) 양성 (++): 방어 가능한 항체 수준</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬细小病毒抗原;
（2）阳性 (+)：检出犬细小病毒抗原，提示感染</source>
        <translation>(1) 음성 (-): 개 파보바이러스 항원 미검출;
(2) 양성 (+): 개 파보바이러스 항원 검출, 감염 시사</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬瘟热病毒抗原;
（2）阳性 (+)：检出犬瘟热病毒抗原，提示感染</source>
        <translation>(1) 음성 (-): 개 디스템퍼 바이러스 항원 미검출;
(2) 양성 (+): 개 디스템퍼 바이러스 항원 검출, 감염 시사</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬冠状病毒抗原;
（2）阳性 (+)：检出犬冠状病毒抗原，提示感染</source>
        <translation>(1) 음성 (-): 개 코로나바이러스 항원 미검출;
(2) 양성 (+): 개 코로나바이러스 항원 검출, 감염 시사</translation>
    </message>
    <message>
        <source>（1）＜3.5ug/L：正常;
（2）3.5-5.3ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞5.3ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;3.5ug/L: 정상;
(2) 3.5-5.3ug/L: 의심, 췌장염 가능(재검 권장);
(3) &gt;5.3ug/L: 양성, 췌장염 가능성 높음</translation>
    </message>
    <message>
        <source>（1）＜200ug/L：正常;
（2）200-400ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞400ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;200ug/L: 정상;
(2) 200-400ug/L: 의심, 췌장염 가능(재검 권장);
(3) &gt;400ug/L: 양성, 췌장염 가능성 높음</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、严重肝细胞坏死；降低常见于急性肝细胞损伤早期</source>
        <translation>증가: 근육 손상, 중증 간세포 괴사; 감소: 급성 간세포 손상 초기</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫冠状病毒抗原;
（2）阳性 (+)：检出猫冠状病毒抗原，提示感染</source>
        <translation>(1) 음성 (-): 고양이 코로나바이러스 항원 미검출;
(2) 양성 (+): 고양이 코로나바이러스 항원 검출, 감염 시사</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫疱疹病毒抗原;
（2）阳性 (+)：检出猫疱疹病毒抗原，提示感染</source>
        <translation>(1) 음성 (-): 고양이 허피스바이러스 항원 미검출;
(2) 양성 (+): 고양이 허피스바이러스 항원 검출, 감염 시사</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫瘟热病毒抗原;
（2）阳性 (+)：检出猫瘟热病毒抗原，提示感染</source>
        <translation>(1) 음성 (-): 고양이 범백혈구감소증 바이러스 항원 미검출;
(2) 양성 (+): 고양이 범백혈구감소증 바이러스 항원 검출, 감염 시사</translation>
    </message>
    <message>
        <source>低值：妨碍骨的钙化，甚至可使骨盐溶解，影响成骨作用；
高值：钙和磷以骨盐形式沉积于骨组织，容易出现软组织（血管、皮肤、肌肉）钙化</source>
        <translation>낮을 때: 뼈의 석회화를 방해하고 골염을 녹여 골형성에 영향을 줄 수 있음;
높을 때: 칼슘과 인이 골염 형태로 뼈에 침착되며 연부조직(혈관, 피부, 근육) 석회화가 쉽게 생김</translation>
    </message>
    <message>
        <source>阴离子间隙用于判断代谢性酸中毒的类型；
升高常见于乳酸酸中毒、酮症酸中毒、肾功能衰竭、乙二醇中毒；
降低常见于低白蛋白血症</source>
        <translation>음이온차는 대사성 산증의 유형 판단에 쓰입니다;
증가: 젖산 산증, 케톤산증, 신부전, 에틸렌글리콜 중독;
감소: 저알부민혈증</translation>
    </message>
    <message>
        <source>（1）＜1ng/mL：基础水平，未排卵;
（2）1-5ng/mL：接近排卵;
（3）5-10ng/mL：排卵期，适宜配种;
（4）＞10ng/mL：排卵后或妊娠期</source>
        <translation>(1) &lt;1ng/mL: 기저 수준, 배란 전;
(2) 1-5ng/mL: 배란 임박;
(3) 5-10ng/mL: 배란기, 교배 적기;
(4) &gt;10ng/mL: 배란 후 또는 임신기</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：甲状腺功能减退可能性高;
（2）1-4ug/dL：正常;
（3）＞4ug/dL：甲状腺功能亢进或药物影响</source>
        <translation>(1) &lt;1ug/dL: 갑상샘기능저하증 가능성 높음;
(2) 1-4ug/dL: 정상;
(3) &gt;4ug/dL: 갑상샘기능항진증 또는 약물 영향</translation>
    </message>
    <message>
        <source>升高常见于肾前性氮质血症、消化道出血、高蛋白饮食；降低常见于肝功能不全、低蛋白饮食</source>
        <translation>증가: 신전성 고질소혈증, 소화관 출혈, 고단백 식이; 감소: 간기능부전, 저단백 식이</translation>
    </message>
    <message>
        <source>降低（低于27）常见于肾上腺皮质功能减退、尿路阻塞、严重胃肠道疾病</source>
        <translation>감소(27 미만): 부신피질기능저하증, 요로 폐쇄, 중증 위장관 질환</translation>
    </message>
    <message>
        <source>升高常见于球蛋白减少；降低常见于白蛋白减少或球蛋白增多，如慢性炎症、猫传染性腹膜炎</source>
        <translation>증가: 글로불린 감소; 감소: 알부민 감소 또는 글로불린 증가, 예: 만성 염증, 고양이 전염성 복막염</translation>
    </message>
    <message>
        <source>升高常见于心脑血管疾病、肾功能不全、维生素B12或叶酸缺乏</source>
        <translation>증가: 심뇌혈관 질환, 신기능부전, 비타민 B12 또는 엽산 결핍</translation>
    </message>
    <message>
        <source>延长：内源性凝血因子缺乏、血友病、弥散性血管内凝血、抗凝剂影响；
缩短：高凝状态、血栓形成倾向</source>
        <translation>연장: 내인성 응고인자 결핍, 혈우병, 파종성 혈관내 응고, 항응고제 영향;
단축: 과응고 상태, 혈전 경향</translation>
    </message>
    <message>
        <source>延长：纤维蛋白原减少或异常、肝素等抗凝物质存在；
缩短：高纤维蛋白原状态</source>
        <translation>연장: 섬유소원 감소 또는 이상, 헤파린 등 항응고 물질 존재;
단축: 고섬유소원혈증</translation>
    </message>
    <message>
        <source>延长：外源性凝血因子缺乏、肝功能不全、维生素K缺乏、灭鼠药中毒；
缩短：高凝状态、血栓形成倾向</source>
        <translation>연장: 외인성 응고인자 결핍, 간기능부전, 비타민 K 결핍, 쥐약 중독;
단축: 과응고 상태, 혈전 경향</translation>
    </message>
    <message>
        <source>升高：炎症、感染、组织损伤、妊娠；
降低：弥散性血管内凝血、严重肝病、大量失血</source>
        <translation>증가: 염증, 감염, 조직 손상, 임신;
감소: 파종성 혈관내 응고, 중증 간질환, 대량 실혈</translation>
    </message>
    <message>
        <source>（1）＜900pmol/L：心脏疾病可能性低;
（2）900-1800pmol/L：疑似 建议进一步心脏检查;
（3）＞1800pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;900pmol/L: 심장 질환 가능성 낮음;
(2) 900-1800pmol/L: 의심, 심장 추가 검사 권장;
(3) &gt;1800pmol/L: 양성, 심장 질환 가능성 높음</translation>
    </message>
    <message>
        <source>（1）＜100pmol/L：心脏疾病可能性低;
（2）100-270pmol/L：疑似 建议进一步心脏检查;
（3）＞270pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;100pmol/L: 심장 질환 가능성 낮음;
(2) 100-270pmol/L: 의심, 심장 추가 검사 권장;
(3) &gt;270pmol/L: 양성, 심장 질환 가능성 높음</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：肾上腺皮质功能减退可能;
（2）1-6ug/dL：正常;
（3）＞6ug/dL：应激或肾上腺皮质功能亢进可能（建议功能试验确认）</source>
        <translation>(1) &lt;1ug/dL: 부신피질기능저하증 가능;
(2) 1-6ug/dL: 정상;
(3) &gt;6ug/dL: 스트레스 또는 부신피질기능항진증 가능(기능 검사로 확인 권장)</translation>
    </message>
    <message>
        <source>（1）＜14ug/dL：阴性 (-);
（2）14-20ug/dL：疑似 疑似肾脏异常（建议进一步检查）;
（3）＞20ug/dL：阳性  患肾脏疾病可能性高;</source>
        <translation>(1) &lt;14ug/dL: 음성 (-);
(2) 14-20ug/dL: 의심, 신장 이상 의심(추가 검사 권장);
(3) &gt;20ug/dL: 양성, 신장 질환 가능성 높음;</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫白血病病毒抗原;
（2）阳性 (+)：检出猫白血病病毒抗原，提示感染（建议复查确认）</source>
        <translation>(1) 음성 (-): 고양이 백혈병 바이러스 항원 미검출;
(2) 양성 (+): 고양이 백혈병 바이러스 항원 검출, 감염 시사(재검으로 확인 권장)</translation>
    </message>
</context>
<context>
    <name>QuenorPinyin</name>
    <message>
        <source>确认</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>중국어</translation>
    </message>
</context>
<context>
    <name>RRSelectAgeDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>幼  年</source>
        <translation>유년</translation>
    </message>
    <message>
        <source>成  年</source>
        <translation>성체</translation>
    </message>
</context>
<context>
    <name>RRSelectVarietyDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>出厂参考范围数据仅供参考，请依据具体使用场景调整和建立适合的参考范围。</source>
        <translation>출고 시 참고 범위는 참고용입니다. 실제 사용 환경에 맞게 조정하고 적합한 참고 범위를 설정하세요.</translation>
    </message>
</context>
<context>
    <name>RRSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>저장 중</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>저장되었습니다</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장 실패</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>生化检测查询</source>
        <translation>생화학 결과</translation>
    </message>
    <message>
        <source>生化质控查询</source>
        <translation>생화학 QC</translation>
    </message>
    <message>
        <source>免疫检测查询</source>
        <translation>면역 검사 결과</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>케이블 업로드</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>클라우드 업로드</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>TCP 업로드</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>报错查询</source>
        <translation>오류 기록</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>업로드 중</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>데이터 케이블이 연결되지 않았습니다!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>업로드 완료!</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>대상 네트워크에 연결되지 않았습니다!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>대상 네트워크에 연결되지 않았습니다!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>개인정보 처리방침에 동의하지 않으면 검사 결과를 서버로 업로드할 수 없습니다. 동의하시겠습니까?</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>통신 화면에서 네트워크를 설정하세요</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>업로드 시간 초과!</translation>
    </message>
</context>
<context>
    <name>ResultOutputDialog</name>
    <message>
        <source>雄性</source>
        <translation>수컷</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>암컷</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>중성화</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>세</translation>
    </message>
    <message>
        <source>月</source>
        <translation>개월</translation>
    </message>
    <message>
        <source>天</source>
        <translation>일</translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>황달</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>용혈</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>지방혈증</translation>
    </message>
    <message>
        <source>      &#x3000;        演示用检测结果</source>
        <translation>          데모 결과</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>          생화학 검사 보고서</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>종: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>환자명: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>보호자: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>차트 번호: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>성별: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>나이: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>검체: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>디스크 로트: %1</translation>
    </message>
    <message>
        <source>检验项目       检验结果  提示  参考范围   单位
</source>
        <translation>검사 항목      결과      표시  참고치     단위
</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>보고 시간: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>검사자: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>확인자: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>이 결과는 해당 검체에만 유효합니다</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>카드 로트: %1</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>검사 항목: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>검사 결과: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>결과 해석: %1</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>%1 결과 해석</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>경도 감염</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>중등도 감염</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>중증 감염</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>관찰기</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>염증기</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>심각한 감염</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>항체 수준 낮음</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>항체 수준 중간</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>항체 수준 높음</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>약양성</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>양성</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>강양성</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>무발정기</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>발정전기</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>발정기</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>발정휴지기</translation>
    </message>
    <message>
        <source>低</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>정상 하한</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>의심</translation>
    </message>
    <message>
        <source>高</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP 정상</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>심기능 이상 의심, 추가 검사 권장</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>심장 추가 검사 권장</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>부신피질 기능 이상, 다른 검사와 함께 판단</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>부신피질 기능 이상, 임상 증상 및 다른 결과와 함께 판단</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>신장 이상 의심(추가 검사 권장)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>신장 질환 가능성 높음</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>감염 위험 높음(추가 검사 필요)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>输 出</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>演示用检测结果</source>
        <translation>데모 검사 결과</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>참고치</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>시간: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>검사 항목</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>결과 해석</translation>
    </message>
    <message>
        <source>故障码: %1</source>
        <translation>오류 코드: %1</translation>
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
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>차트 번호</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>기록이 없습니다!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>통과</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>전혈</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>혈청</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>혈장</translation>
    </message>
</context>
<context>
    <name>SelectCommonTypeDialog</name>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>确认删除常用种类</source>
        <translation>자주 쓰는 종 삭제</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>没有常用种类！</source>
        <translation>자주 쓰는 종이 없습니다!</translation>
    </message>
</context>
<context>
    <name>SelectControlTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>血清基质质控</source>
        <translation>혈청 기질 컨트롤</translation>
    </message>
    <message>
        <source>非血清基质质控</source>
        <translation>비혈청 기질 컨트롤</translation>
    </message>
</context>
<context>
    <name>SelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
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
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>기록이 없습니다!</translation>
    </message>
</context>
<context>
    <name>SelectPatienttypeDialog</name>
    <message>
        <source>同一宠物</source>
        <translation>같은 반려동물</translation>
    </message>
    <message>
        <source>其他宠物</source>
        <translation>다른 반려동물</translation>
    </message>
</context>
<context>
    <name>SelectSexDialog</name>
    <message>
        <source>雄  性</source>
        <translation>수컷</translation>
    </message>
    <message>
        <source>雌  性</source>
        <translation>암컷</translation>
    </message>
    <message>
        <source>中  性</source>
        <translation>중성화</translation>
    </message>
    <message>
        <source>未  知</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>SelectSpeciesDialog</name>
    <message>
        <source>取 消 检 测</source>
        <translation>검사 취소</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>SelectSwatchTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>혈장</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>혈청</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>전혈</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>전혈</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>혈청</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>혈장</translation>
    </message>
</context>
<context>
    <name>SelectTestModeDialog</name>
    <message>
        <source>标准检测</source>
        <translation>표준 검사</translation>
    </message>
    <message>
        <source>快速检测</source>
        <translation>빠른 검사</translation>
    </message>
</context>
<context>
    <name>SelectTestsDialog</name>
    <message>
        <source>下 一 步</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>请任意选择两个项目:</source>
        <translation>아무 항목이나 두 개 선택하세요:</translation>
    </message>
    <message>
        <source>请任意选择三个项目:</source>
        <translation>아무 항목이나 세 개 선택하세요:</translation>
    </message>
    <message>
        <source>确定检测%1 %2</source>
        <translation>%1 %2 검사하시겠습니까?</translation>
    </message>
    <message>
        <source>确定检测%1 %2 %3</source>
        <translation>%1 %2 %3 검사하시겠습니까?</translation>
    </message>
    <message>
        <source>请选择两个项目!</source>
        <translation>항목 두 개를 선택하세요!</translation>
    </message>
    <message>
        <source>请选择三个项目!</source>
        <translation>항목 세 개를 선택하세요!</translation>
    </message>
</context>
<context>
    <name>ServiceContact</name>
    <message>
        <source>请联系当地经销商</source>
        <translation>현지 대리점에 문의하세요</translation>
    </message>
    <message>
        <source>或%1</source>
        <translation>또는 %1</translation>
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
        <translation>*병원 이름:</translation>
    </message>
    <message>
        <source>*手机号：</source>
        <translation>*휴대폰:</translation>
    </message>
    <message>
        <source>*经销商公司名：</source>
        <translation>*대리점:</translation>
    </message>
    <message>
        <source>提 交</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>请准确填写经销商公司名称，无经销商请填写“无”</source>
        <translation>대리점 회사명을 정확히 입력하고, 대리점이 없으면 &quot;없음&quot;을 입력하세요</translation>
    </message>
    <message>
        <source>请确认信息无误，以便货物正确送达</source>
        <translation>물품이 정확히 배송되도록 정보를 확인하세요</translation>
    </message>
    <message>
        <source>请输入信息！</source>
        <translation>정보를 입력하세요!</translation>
    </message>
</context>
<context>
    <name>SetDebugDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>SettingUserInfoDialog</name>
    <message>
        <source>开启权限管理</source>
        <translation>권한 관리 사용</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>编辑账户</source>
        <translation>계정 편집</translation>
    </message>
    <message>
        <source>开启“账户管理”将开启设备登录权限功能，确认开启？</source>
        <translation>계정 관리를 켜면 장비 로그인이 필요합니다. 켜시겠습니까?</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>저장 실패. 확인 후 다시 시도하세요!</translation>
    </message>
    <message>
        <source>开启成功，重启后生效</source>
        <translation>켜졌습니다. 다시 시작하면 적용됩니다</translation>
    </message>
    <message>
        <source>关闭成功，重启后生效</source>
        <translation>꺼졌습니다. 다시 시작하면 적용됩니다</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>관리자 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>비밀번호 오류</translation>
    </message>
</context>
<context>
    <name>ShowLongPictureDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>普通用户</source>
        <translation>일반 사용자</translation>
    </message>
    <message>
        <source>请选择有效数据后重试！</source>
        <translation>유효한 데이터를 선택한 후 다시 시도하세요!</translation>
    </message>
    <message>
        <source>确认删除当前行</source>
        <translation>선택한 행을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ShutDownDialog</name>
    <message>
        <source>请关闭电源</source>
        <translation>전원을 끄세요</translation>
    </message>
</context>
<context>
    <name>SingleUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>SoundSetDialog</name>
    <message>
        <source>静音</source>
        <translation>무음</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>알림음</translation>
    </message>
</context>
<context>
    <name>SpecialUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>SpeciesAddDialog</name>
    <message>
        <source>猫</source>
        <translation>고양이</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>개</translation>
    </message>
    <message>
        <source>马</source>
        <translation>말</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>젖소</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>소</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>토끼</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>코끼리</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>염소</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>원숭이</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>양</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>돼지</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>랫드</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>请输入新增种类名称</source>
        <translation>새 종 이름을 입력하세요</translation>
    </message>
    <message>
        <source>已有&apos;%1&apos;种类</source>
        <translation>&apos;%1&apos; 종이 이미 있습니다</translation>
    </message>
    <message>
        <source>请输入新增种类:</source>
        <translation>새 종 입력:</translation>
    </message>
</context>
<context>
    <name>SpeciesDelDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>只有一种种类，不能删除</source>
        <translation>종이 하나뿐이라 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>确定删除&apos;%1&apos;种类</source>
        <translation>&apos;%1&apos; 종을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SpeciesSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>增加种类</source>
        <translation>종 추가</translation>
    </message>
    <message>
        <source>删除种类</source>
        <translation>종 삭제</translation>
    </message>
    <message>
        <source>恢复出厂值</source>
        <translation>출고값 복원</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>참고 범위</translation>
    </message>
    <message>
        <source>常用种类</source>
        <translation>자주 쓰는 종</translation>
    </message>
    <message>
        <source>恢复出厂设置将重置所有种类</source>
        <translation>출고 설정으로 복원하면 모든 종이 초기화됩니다</translation>
    </message>
    <message>
        <source>恢复中</source>
        <translation>복원 중</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>복원되었습니다</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>복원 실패</translation>
    </message>
</context>
<context>
    <name>SqliteInterface</name>
    <message>
        <source>演示盘片</source>
        <translation>데모 디스크</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>마취 전 패널</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>응급 패널</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>건강 검진 패널</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>전해질</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>간·신장 패널</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>간 패널</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>신장 패널</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>마취 전 패널 Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>재검 3항목 패널</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>대동물 패널</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>암모니아 패널</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>조류·파충류 패널</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>GLU·지질·HCY 패널</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>췌장염 패널</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>혈액가스 패널</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>당뇨 패널</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>신장 패널</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>말 패널</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>전해질 (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>건강 검진 패널 Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>총담즙산 패널</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>종합 패널 (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>종합 패널 (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>개 염증 패널</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>응고 패널 (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>고양이 염증 패널</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>염증 패널</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>종합 패널 (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>종합 패널 (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>응급 패널 (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>간 패널 (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>신장 패널 (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>마취 전 Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>말 패널 (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>전해질 (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>종합 패널 (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>건강 검진 Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>건강 검진 (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>당뇨 패널 (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>조류·파충류 (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>대동물 (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>개 염증 (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>고양이 염증 (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>응고 패널 (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>간·신장 (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>염증 패널 (6+2)</translation>
    </message>
    <message>
        <source>大综合检查盘片(25+7)</source>
        <translation>대종합 패널 (25+7)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>건강 검진 (13+4)</translation>
    </message>
    <message>
        <source>手术前检测盘片(7+3)</source>
        <translation>마취 전 (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>마취 전 Plus (9+2)</translation>
    </message>
</context>
<context>
    <name>StartupFault</name>
    <message>
        <source>故障码：%1</source>
        <translation>오류 코드: %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>현지 대리점에 문의하세요</translation>
    </message>
    <message>
        <source>或</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>温馨提示：</source>
        <translation>알림:</translation>
    </message>
    <message>
        <source>检测到当前环境温度低于15℃，建议在15℃以上使用仪器，以保证控制系统的正常工作。请点击是以继续操作。</source>
        <translation>주변 온도가 15℃ 미만입니다. 제어 시스템이 정상 작동하도록 15℃ 이상에서 장비를 사용하세요. 계속하려면 예를 누르세요.</translation>
    </message>
</context>
<context>
    <name>SystemSettingDialog</name>
    <message>
        <source>生化设备信息</source>
        <translation>생화학 장비 정보</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>通  讯</source>
        <translation>통신</translation>
    </message>
    <message>
        <source>声音设置</source>
        <translation>소리 설정</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>언어 설정</translation>
    </message>
    <message>
        <source>波特率设置</source>
        <translation>전송 속도</translation>
    </message>
    <message>
        <source> 报告单 </source>
        <translation> 보고서 </translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>검체 유형</translation>
    </message>
    <message>
        <source>恢复参数</source>
        <translation>매개변수 복원</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>操作设置</source>
        <translation>작동 설정</translation>
    </message>
    <message>
        <source>调  试</source>
        <translation>디버그</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>권한 관리</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>LIS 설정</translation>
    </message>
    <message>
        <source>定标修改</source>
        <translation>교정 수정</translation>
    </message>
    <message>
        <source>更新定标</source>
        <translation>교정 업데이트</translation>
    </message>
    <message>
        <source>触摸屏校准</source>
        <translation>터치 보정</translation>
    </message>
    <message>
        <source>免疫设备信息</source>
        <translation>면역 장비 정보</translation>
    </message>
    <message>
        <source>试剂价格</source>
        <translation>시약 가격</translation>
    </message>
    <message>
        <source>局域网设置</source>
        <translation>LAN 설정</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>将恢复至出厂设置，是否恢复</source>
        <translation>출고 설정으로 복원됩니다. 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>参数将恢复至出厂，是否恢复</source>
        <translation>매개변수가 출고값으로 복원됩니다. 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>USB를 꽂으세요</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>교정 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>기다려 주세요</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>文件解析失败</source>
        <translation>파일을 해석할 수 없습니다</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>화면 보정을 시작하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>电机转速异常</source>
        <translation>모터 속도 이상</translation>
    </message>
    <message>
        <source>请关机重启仪器后，使用新盘片重新检测。</source>
        <translation>장비를 껐다 켠 후 새 디스크로 다시 검사하세요.</translation>
    </message>
    <message>
        <source>光学窗口脏污</source>
        <translation>광학창 오염</translation>
    </message>
    <message>
        <source>软件运行异常</source>
        <translation>소프트웨어 실행 이상</translation>
    </message>
    <message>
        <source>血样量不足，或微小凝块堵塞通道</source>
        <translation>혈액량 부족 또는 미세 응고물로 유로 막힘</translation>
    </message>
    <message>
        <source>请确认加样量充足、样本无凝块后，使用新盘片重新检测。</source>
        <translation>검체량이 충분하고 응고물이 없는지 확인한 후 새 디스크로 다시 검사하세요.</translation>
    </message>
    <message>
        <source>样本与稀释液加反，或两者加样量不足</source>
        <translation>검체와 희석액을 바꿔 넣었거나 양이 부족함</translation>
    </message>
    <message>
        <source>请按说明书加入样本和稀释液后，使用新盘片重新检测。</source>
        <translation>설명서대로 검체와 희석액을 넣은 후 새 디스크로 다시 검사하세요.</translation>
    </message>
    <message>
        <source>稀释液量不足</source>
        <translation>희석액 부족</translation>
    </message>
    <message>
        <source>请加入足量稀释液后，使用新盘片重新检测。</source>
        <translation>희석액을 충분히 넣은 후 새 디스크로 다시 검사하세요.</translation>
    </message>
    <message>
        <source>盘片异常</source>
        <translation>디스크 이상</translation>
    </message>
    <message>
        <source>样本严重溶血</source>
        <translation>검체 심한 용혈</translation>
    </message>
    <message>
        <source>请重新采集样本后，使用新盘片重新检测。</source>
        <translation>검체를 다시 채취한 후 새 디스크로 다시 검사하세요.</translation>
    </message>
    <message>
        <source>光源故障</source>
        <translation>광원 고장</translation>
    </message>
    <message>
        <source>样本严重脂血</source>
        <translation>검체 심한 지방혈증</translation>
    </message>
    <message>
        <source>样本凝集或红细胞压积过高，堵塞通道</source>
        <translation>검체 응고 또는 높은 적혈구용적률로 유로 막힘</translation>
    </message>
    <message>
        <source>请重新采集抗凝样本，或离心后取血浆，使用新盘片重新检测。</source>
        <translation>항응고 검체를 다시 채취하거나 원심분리하여 혈장을 사용한 후 새 디스크로 다시 검사하세요.</translation>
    </message>
    <message>
        <source>盘片异常，疑似运输或储存温度超出2-8℃</source>
        <translation>디스크 이상, 운송 또는 보관 온도가 2-8℃를 벗어났을 수 있음</translation>
    </message>
    <message>
        <source>请使用2-8℃储存的新盘片重新检测。</source>
        <translation>2-8 °C에서 보관한 새 디스크로 다시 검사하세요.</translation>
    </message>
    <message>
        <source>稀释液过多</source>
        <translation>희석액 과다</translation>
    </message>
    <message>
        <source>请按说明书加入定量稀释液后，使用新盘片重新检测。</source>
        <translation>설명서대로 정량의 희석액을 넣은 후 새 디스크로 다시 검사하세요.</translation>
    </message>
    <message>
        <source>样本异常，干扰氨测试</source>
        <translation>검체 이상으로 암모니아 검사 간섭</translation>
    </message>
    <message>
        <source>全盘数值异常，疑似样本稀释超过1:1</source>
        <translation>디스크 전체 수치 이상, 검체가 1:1 이상 희석되었을 수 있음</translation>
    </message>
    <message>
        <source>请使用未经稀释的样本，以新盘片重新检测。</source>
        <translation>희석하지 않은 검체로 새 디스크를 사용해 다시 검사하세요.</translation>
    </message>
    <message>
        <source>软件异常</source>
        <translation>소프트웨어 이상</translation>
    </message>
    <message>
        <source>检测数据异常</source>
        <translation>검사 데이터 이상</translation>
    </message>
    <message>
        <source>温度异常</source>
        <translation>온도 이상</translation>
    </message>
    <message>
        <source>请在15℃以上的环境中使用仪器，待温度稳定后使用新盘片重新检测。</source>
        <translation>15 °C 이상의 환경에서 장비를 사용하고, 온도가 안정되면 새 디스크로 다시 검사하세요.</translation>
    </message>
    <message>
        <source>未检测到盘片</source>
        <translation>디스크가 감지되지 않음</translation>
    </message>
    <message>
        <source>请放入盘片后重新检测。</source>
        <translation>디스크를 넣은 후 다시 검사하세요.</translation>
    </message>
    <message>
        <source>检测异常中止</source>
        <translation>검사 비정상 중단</translation>
    </message>
    <message>
        <source>检测已取消</source>
        <translation>검사 취소됨</translation>
    </message>
    <message>
        <source>本次检测已取消，已使用的盘片不能再次检测。</source>
        <translation>이번 검사가 취소되었습니다. 사용한 디스크는 다시 검사할 수 없습니다.</translation>
    </message>
    <message>
        <source>每月保养提醒</source>
        <translation>월간 점검 알림</translation>
    </message>
    <message>
        <source>请用清洁海绵擦拭光学窗口和仓门，以保证检测结果准确。</source>
        <translation>검사 결과가 정확하도록 세척 스펀지로 광학창과 트레이를 닦아 주세요.</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>오류 코드: %1</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测。</source>
        <translation>새 디스크로 다시 검사하세요.</translation>
    </message>
    <message>
        <source>故障重复出现，请联系售后服务。</source>
        <translation>오류가 반복됩니다. 고객 서비스에 문의하세요.</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>검사 실패</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测，如故障仍然出现，请联系售后服务。</source>
        <translation>새 디스크로 다시 검사하세요. 오류가 계속되면 고객 서비스에 문의하세요.</translation>
    </message>
    <message>
        <source>请联系售后服务。</source>
        <translation>고객 서비스에 문의하세요.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>예</translation>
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
        <translation>터치 보정</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>触摸存在偏移，请重新校准！</source>
        <translation>터치 위치가 어긋났습니다. 다시 보정하세요!</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>화면 보정을 시작하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TsCalibrateDialog</name>
    <message>
        <source>请等待......</source>
        <translation>기다려 주세요......</translation>
    </message>
    <message>
        <source>放开后继续</source>
        <translation>손을 떼면 계속됩니다</translation>
    </message>
    <message>
        <source>校准失败，请重新点取红色方块</source>
        <translation>보정 실패. 빨간 사각형을 다시 누르세요</translation>
    </message>
    <message>
        <source>点取红色方块</source>
        <translation>빨간 사각형을 누르세요</translation>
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
        <translation>뒤로</translation>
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
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>UnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>所有项目</source>
        <translation>모든 항목</translation>
    </message>
    <message>
        <source>特殊项目</source>
        <translation>특수 항목</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>数据线</source>
        <translation>케이블</translation>
    </message>
    <message>
        <source>网  络</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>LIS</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>업로드 완료!</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>데이터 케이블이 연결되지 않았습니다!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>통신 화면에서 네트워크를 설정하세요</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>대상 네트워크에 연결되지 않았습니다!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>업로드 시간 초과!</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>请输入1~10位字符</source>
        <translation>1~10자를 입력하세요</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>숫자 1~10자리를 입력하세요</translation>
    </message>
    <message>
        <source>管理员账户</source>
        <translation>관리자 계정</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>계정은 비워 둘 수 없습니다. 확인 후 다시 시도하세요!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>비밀번호는 비워 둘 수 없습니다. 확인 후 다시 시도하세요!</translation>
    </message>
    <message>
        <source>两次输入的密码不一致，请确认后重试！</source>
        <translation>두 비밀번호가 다릅니다. 확인 후 다시 시도하세요!</translation>
    </message>
    <message>
        <source>该账户已存在，请确认后重试！</source>
        <translation>이미 있는 계정입니다. 확인 후 다시 시도하세요!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>저장되었습니다</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>저장 실패. 확인 후 다시 시도하세요!</translation>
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
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>숫자 1~10자리</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>계정은 비워 둘 수 없습니다. 확인하세요!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>비밀번호는 비워 둘 수 없습니다. 확인 후 다시 시도하세요!</translation>
    </message>
    <message>
        <source>账户和密码不匹配，请确认后重试！</source>
        <translation>계정과 비밀번호가 일치하지 않습니다. 확인하세요!</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>관리자 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>비밀번호 오류</translation>
    </message>
</context>
<context>
    <name>VXLWiFiButton</name>
    <message>
        <source>已连接</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>安全</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>开放</source>
        <translation>개방</translation>
    </message>
</context>
<context>
    <name>VX_HttpServerModule</name>
    <message>
        <source>血清</source>
        <translation>혈청</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>혈장</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>전혈</translation>
    </message>
</context>
<context>
    <name>WiFiConfigureDialog</name>
    <message>
        <source>没有连接网络</source>
        <translation>네트워크 미연결</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>搜 索</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>기다려 주세요</translation>
    </message>
    <message>
        <source>密码错误!请重新连接!</source>
        <translation>비밀번호 오류! 다시 연결하세요!</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>서버에 연결되었습니다</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>네트워크 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>未搜索到无线网络</source>
        <translation>Wi-Fi 네트워크를 찾을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>WiFiPasswordDialog</name>
    <message>
        <source>删除网络</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
</context>
<context>
    <name>myMessageBox</name>
    <message>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <source>否</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>myMessageBoxtwo</name>
    <message>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <source>否</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>netlisDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>연결</translation>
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
        <translation>장비 IP:</translation>
    </message>
    <message>
        <source>目标IP:</source>
        <translation>대상 IP:</translation>
    </message>
    <message>
        <source>目标端口号:</source>
        <translation>대상 포트:</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>IP 자동 받기</translation>
    </message>
    <message>
        <source>请稍候</source>
        <translation>기다려 주세요</translation>
    </message>
    <message>
        <source>设备未检测到可用IP</source>
        <translation>장비에서 사용 가능한 IP를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>请输入端口号!</source>
        <translation>포트 번호를 입력하세요!</translation>
    </message>
    <message>
        <source>请输入目标IP地址!</source>
        <translation>대상 IP 주소를 입력하세요!</translation>
    </message>
    <message>
        <source>设备IP格式不正确!</source>
        <translation>장비 IP 형식이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>기다려 주세요</translation>
    </message>
    <message>
        <source>成功连接至目标地址！</source>
        <translation>대상 주소에 연결되었습니다!</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>未连接至目标地址！ </source>
        <translation>대상 주소에 연결되지 않았습니다! </translation>
    </message>
    <message>
        <source>有线网络已关闭：无线网络已连接</source>
        <translation>유선 포트 꺼짐: Wi-Fi로 네트워크 연결</translation>
    </message>
</context>
<context>
    <name>netsetDialog</name>
    <message>
        <source>返 回</source>
        <translation>뒤로</translation>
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
        <translation>업로드 완료!</translation>
    </message>
</context>
<context>
    <name>queryDialog</name>
    <message>
        <source>病  历  号：</source>
        <translation>차트 번호:</translation>
    </message>
</context>
<context>
    <name>testLanguageCustomDialog</name>
    <message>
        <source>英文</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>중국어</translation>
    </message>
</context>
<context>
    <name>updateInterface</name>
    <message>
        <source>更新说明</source>
        <translation>업데이트 설명</translation>
    </message>
</context>
</TS>
