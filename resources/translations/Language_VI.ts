<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="zh_CN">
<context>
    <name>A4Page</name>
    <message>
        <source>打印中</source>
        <translation>Đang in</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>英式单位</source>
        <translation>Đơn vị quy ước</translation>
    </message>
    <message>
        <source>国际单位</source>
        <translation>Đơn vị SI</translation>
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
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>BunSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>系数:</source>
        <translation>Hệ số:</translation>
    </message>
    <message>
        <source>系数无效，请重新输入</source>
        <translation>Hệ số không hợp lệ, vui lòng nhập lại</translation>
    </message>
    <message>
        <source>如果修改定标系数</source>
        <translation>Nếu thay đổi hệ số hiệu chuẩn</translation>
    </message>
    <message>
        <source>需要重新做质控检测</source>
        <translation>cần làm lại xét nghiệm QC</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Đang lưu</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Lưu thất bại</translation>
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
        <translation>Đang hủy xét nghiệm, vui lòng chờ</translation>
    </message>
</context>
<context>
    <name>CheckCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>In trang thử</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Tên phòng khám</translation>
    </message>
    <message>
        <source>种类设置</source>
        <translation>Loài</translation>
    </message>
    <message>
        <source>单  位</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>项目语言</source>
        <translation>Ngôn ngữ xét nghiệm</translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Đang in</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Không tìm thấy máy in ngoài</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Vui lòng cắm lại cáp máy in</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Hết giấy, vui lòng thay cuộn giấy</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Đang đo</translation>
    </message>
    <message>
        <source>是否提交补盘申请？</source>
        <translation>Gửi yêu cầu đổi đĩa?</translation>
    </message>
    <message>
        <source>提交中</source>
        <translation>Đang gửi</translation>
    </message>
    <message>
        <source>提交成功！</source>
        <translation>Đã gửi!</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Hủy xét nghiệm? Sau khi xác nhận đĩa sẽ bị hủy!</translation>
    </message>
    <message>
        <source>请联系当地经销商申请补盘。</source>
        <translation>Vui lòng liên hệ đại lý địa phương để đổi đĩa.</translation>
    </message>
    <message>
        <source>请联系</source>
        <translation>Vui lòng liên hệ </translation>
    </message>
    <message>
        <source>或当地经销商申请补盘。</source>
        <translation> hoặc đại lý địa phương để đổi đĩa.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>Thiết bị chưa kết nối mạng nên không gửi được. Vui lòng liên hệ đại lý địa phương để đổi đĩa và kết nối tại [Cài đặt]-[Kết nối] để lần sau gửi được.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系%1或当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>Thiết bị chưa kết nối mạng nên không gửi được. Vui lòng liên hệ %1 hoặc đại lý địa phương để đổi đĩa và kết nối tại [Cài đặt]-[Kết nối] để lần sau gửi được.</translation>
    </message>
    <message>
        <source>未提交成功，请联系当地经销商申请补盘。</source>
        <translation>Gửi không thành công. Vui lòng liên hệ đại lý địa phương để đổi đĩa.</translation>
    </message>
    <message>
        <source>未提交成功，请联系</source>
        <translation>Gửi không thành công. Vui lòng liên hệ </translation>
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
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Đóng khay</translation>
    </message>
    <message>
        <source>宠物种类:</source>
        <translation>Loài:</translation>
    </message>
    <message>
        <source>宠物昵称:</source>
        <translation>Tên thú:</translation>
    </message>
    <message>
        <source>病历号:</source>
        <translation>Mã:</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Mẫu:</translation>
    </message>
    <message>
        <source>宠物性别:</source>
        <translation>Giới tính:</translation>
    </message>
    <message>
        <source>宠物年龄:</source>
        <translation>Tuổi:</translation>
    </message>
    <message>
        <source>检测时间:</source>
        <translation>Thời gian:</translation>
    </message>
    <message>
        <source>样本状态:</source>
        <translation>Chất lượng:</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Xét nghiệm</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Cờ</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Tham chiếu</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Mã lỗi: %1</translation>
    </message>
    <message>
        <source>备注：样本混匀不充分，结果仅供参考</source>
        <translation>Ghi chú: mẫu trộn chưa đều; kết quả chỉ để tham khảo</translation>
    </message>
    <message>
        <source>备注：检测过程中温度异常，结果仅供参考</source>
        <translation>Ghi chú: nhiệt độ bất thường khi xét nghiệm; kết quả chỉ để tham khảo</translation>
    </message>
    <message>
        <source>样本是否使用EDTA抗凝管采集？</source>
        <translation>Mẫu có được lấy bằng ống EDTA không?</translation>
    </message>
    <message>
        <source>备注：EDTA抗凝样本，结果仅供参考</source>
        <translation>Ghi chú: mẫu EDTA; kết quả chỉ để tham khảo</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Vui lòng lấy đĩa ra</translation>
    </message>
</context>
<context>
    <name>ChkTypeSelectDialog</name>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Trước gây mê (7+3)</translation>
    </message>
    <message>
        <source>电解质内部检测盘片</source>
        <translation>Đĩa điện giải nội bộ</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Không có hồ sơ!</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>导  出</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>删  除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Vui lòng cắm USB</translation>
    </message>
    <message>
        <source>文件已经存在，是否替换现有文件</source>
        <translation>Tệp đã tồn tại. Thay thế?</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Đang lưu</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Lưu thất bại</translation>
    </message>
    <message>
        <source>确定删除?</source>
        <translation>Xóa?</translation>
    </message>
    <message>
        <source>删除后无法恢复</source>
        <translation>Không thể khôi phục sau khi xóa</translation>
    </message>
    <message>
        <source>设备将会重启</source>
        <translation>Thiết bị sẽ khởi động lại</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Xóa thất bại</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Đã xóa</translation>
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
        <translation>Bắt đầu:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Kết thúc:</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Tìm</translation>
    </message>
</context>
<context>
    <name>DateTimeSelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Kết thúc:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Bắt đầu:</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>自动同步</source>
        <translation>Tự đồng bộ</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Giờ:</translation>
    </message>
    <message>
        <source>时</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>分</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>giây</translation>
    </message>
    <message>
        <source>系统日期及时间异常，请调整至当前日期、时间。</source>
        <translation>Ngày giờ hệ thống không đúng. Vui lòng chỉnh về ngày giờ hiện tại.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Đã lưu!</translation>
    </message>
</context>
<context>
    <name>DebugAgingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Chính sách bảo mật</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>软件版本:</source>
        <translation>Phần mềm:</translation>
    </message>
    <message>
        <source>硬件版本1:</source>
        <translation>Phần cứng 1:</translation>
    </message>
    <message>
        <source>硬件版本2:</source>
        <translation>Phần cứng 2:</translation>
    </message>
    <message>
        <source>服务器上次同步时间:%1</source>
        <translation>Đồng bộ máy chủ gần nhất: %1</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>Số thiết bị:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Vui lòng chờ</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Vui lòng cấu hình mạng ở trang kết nối</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>Tệp cập nhật chưa tải xong, vui lòng cập nhật sau.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>Đã là phiên bản mới nhất!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Mất kết nối mạng, vui lòng kết nối lại.</translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>Có phiên bản mới, vui lòng cập nhật</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Cập nhật thành công!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Cập nhật thất bại!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Chưa đồng ý Chính sách bảo mật thì không thể tải kết quả lên máy chủ. Đồng ý Chính sách bảo mật?</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Đang nén</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Đang tải lên</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Tải lên thất bại!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Tải lên thành công!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tải lên quá thời gian!</translation>
    </message>
</context>
<context>
    <name>DialogRebootTip</name>
    <message>
        <source>取 消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Lưu ý</translation>
    </message>
    <message>
        <source>您已开机超过24小时,设备将在倒计时结束后自动重启。如不想重启，请及时点击取消</source>
        <translation>Máy đã bật hơn 24 giờ và sẽ tự khởi động lại khi hết đếm ngược. Nếu không muốn khởi động lại, hãy nhấn Hủy.</translation>
    </message>
    <message>
        <source>倒计时:%1</source>
        <translation>Đếm ngược: %1</translation>
    </message>
</context>
<context>
    <name>DiscCodeDialog</name>
    <message>
        <source>建议使用抗凝血浆、血清
溶血样本可能导致异常结果</source>
        <translation>Nên dùng huyết tương chống đông hoặc huyết thanh
Mẫu tan máu có thể cho kết quả bất thường</translation>
    </message>
    <message>
        <source>建议使用肝素锂抗凝管采血
采血后立即检测
无需添加稀释液
请勿使用溶血样本</source>
        <translation>Lấy máu bằng ống lithium heparin
Xét nghiệm ngay sau khi lấy máu
Không cần dung dịch pha loãng
Không dùng mẫu tan máu</translation>
    </message>
    <message>
        <source>样本：请使用血浆或血清
样本加样量：100uL
样本制备完成后请立即检测</source>
        <translation>Mẫu: huyết tương hoặc huyết thanh
Thể tích mẫu: 100uL
Xét nghiệm ngay khi chuẩn bị mẫu xong</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>请扫描盘片信息</source>
        <translation>Vui lòng quét mã đĩa</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Mã lỗi: 0212</translation>
    </message>
    <message>
        <source>盘片已过期,请更换盘片</source>
        <translation>Đĩa đã hết hạn, vui lòng dùng đĩa khác.</translation>
    </message>
    <message>
        <source>当前软件版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成软件升级。</source>
        <translation>Phần mềm chưa phải bản mới nhất. Vui lòng cập nhật tại Cài đặt hệ thống → Thông tin thiết bị.</translation>
    </message>
    <message>
        <source>演示二维码无法使用，请重新扫描</source>
        <translation>Không dùng được mã trình diễn, vui lòng quét lại.</translation>
    </message>
    <message>
        <source>请扫描铝箔袋上二维码</source>
        <translation>Vui lòng quét mã trên túi nhôm</translation>
    </message>
    <message>
        <source>盘片二维码已使用过,请勿重复扫描</source>
        <translation>Mã đĩa này đã được dùng, không quét lại.</translation>
    </message>
    <message>
        <source>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</source>
        <translation>Phần cứng 1 chưa phải bản mới nhất. Vui lòng cập nhật tại Cài đặt hệ thống → Thông tin thiết bị.</translation>
    </message>
    <message>
        <source>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</source>
        <translation>Phần cứng 2 chưa phải bản mới nhất. Vui lòng cập nhật tại Cài đặt hệ thống → Thông tin thiết bị.</translation>
    </message>
    <message>
        <source>首次使用“凝血四项检测盘片”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Trước khi dùng đĩa đông máu 4 chỉ số lần đầu, hãy hiệu chỉnh máy bằng đĩa hiệu chỉnh a theo hướng dẫn của đĩa.</translation>
    </message>
    <message>
        <source>首次使用“凝血检查盘片(4)”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Trước khi dùng đĩa đông máu (4) lần đầu, hãy hiệu chỉnh máy bằng đĩa hiệu chỉnh a theo hướng dẫn của đĩa.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Mã không hợp lệ, vui lòng quét lại.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;?</source>
        <translation>Xét nghiệm &quot;%1&quot;?</translation>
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
        <translation>Ký hiệu</translation>
    </message>
</context>
<context>
    <name>ErrInfoDialog</name>
    <message>
        <source>错误码:</source>
        <translation>Mã:</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Giải thích</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Quay lại</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>Mã hồ sơ</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Tên thú cưng</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>Giới tính</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Đực</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Cái</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Triệt sản</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>第 一 步</source>
        <translation>Bước 1</translation>
    </message>
    <message>
        <source>第 二 步</source>
        <translation>Bước 2</translation>
    </message>
    <message>
        <source>第 三 步</source>
        <translation>Bước 3</translation>
    </message>
</context>
<context>
    <name>ImmCardCheck</name>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Thẻ đã được ủ ngoài máy ở 37 °C trong 15 phút chưa?
(Tuân thủ nghiêm thời gian trên để tránh xét nghiệm thất bại.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Thẻ đã được ủ ngoài máy ở 37 °C trong 10 phút chưa?
(Tuân thủ nghiêm thời gian trên để tránh xét nghiệm thất bại.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Sau khi nhỏ mẫu, thẻ đã được ủ ở nhiệt độ phòng 10 phút chưa?
(Tuân thủ nghiêm thời gian trên để tránh xét nghiệm thất bại.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Sau khi nhỏ mẫu, thẻ đã được ủ ở nhiệt độ phòng 15 phút chưa?
(Tuân thủ nghiêm thời gian trên để tránh xét nghiệm thất bại.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测
再室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Thao tác tránh ánh sáng, ủ dung dịch pha loãng 5 phút rồi nhỏ mẫu,
sau đó ủ ở nhiệt độ phòng 10 phút?
(Tuân thủ nghiêm thời gian trên để tránh xét nghiệm thất bại.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外孵育%1分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Thẻ đã được ủ ngoài máy trong %1 phút chưa?
(Tuân thủ nghiêm thời gian trên để tránh xét nghiệm thất bại.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Thao tác tránh ánh sáng, ủ dung dịch pha loãng 5 phút rồi mới nhỏ mẫu?
(Tuân thủ nghiêm thời gian trên để tránh xét nghiệm thất bại.)</translation>
    </message>
    <message>
        <source>犬C-反应蛋白</source>
        <translation>Protein phản ứng C ở chó</translation>
    </message>
    <message>
        <source>猫血清淀粉样蛋白A</source>
        <translation>Amyloid A huyết thanh ở mèo</translation>
    </message>
    <message>
        <source>犬瘟热病毒抗体</source>
        <translation>Kháng thể virus care ở chó</translation>
    </message>
    <message>
        <source>犬细小病毒抗体</source>
        <translation>Kháng thể parvovirus ở chó</translation>
    </message>
    <message>
        <source>猫瘟热病毒抗体</source>
        <translation>Kháng thể virus giảm bạch cầu ở mèo</translation>
    </message>
    <message>
        <source>猫疱疹病毒抗体</source>
        <translation>Kháng thể herpesvirus ở mèo</translation>
    </message>
    <message>
        <source>猫杯状病毒抗体</source>
        <translation>Kháng thể calicivirus ở mèo</translation>
    </message>
    <message>
        <source>犬细小病毒</source>
        <translation>Parvovirus ở chó</translation>
    </message>
    <message>
        <source>犬瘟热病毒</source>
        <translation>Virus care ở chó</translation>
    </message>
    <message>
        <source>犬冠状病毒</source>
        <translation>Coronavirus ở chó</translation>
    </message>
    <message>
        <source>犬孕酮</source>
        <translation>Progesterone ở chó</translation>
    </message>
    <message>
        <source>猫胰腺特异性脂肪酶</source>
        <translation>Lipase đặc hiệu tụy ở mèo</translation>
    </message>
    <message>
        <source>犬胰腺特异性脂肪酶</source>
        <translation>Lipase đặc hiệu tụy ở chó</translation>
    </message>
    <message>
        <source>猫冠状病毒</source>
        <translation>Coronavirus ở mèo</translation>
    </message>
    <message>
        <source>猫疱疹病毒</source>
        <translation>Herpesvirus ở mèo</translation>
    </message>
    <message>
        <source>猫瘟热病毒</source>
        <translation>Virus giảm bạch cầu ở mèo</translation>
    </message>
    <message>
        <source>犬总甲状腺素</source>
        <translation>Thyroxine toàn phần ở chó</translation>
    </message>
    <message>
        <source>犬B型脑钠肽前体</source>
        <translation>NT-proBNP ở chó</translation>
    </message>
    <message>
        <source>猫B型脑钠肽前体</source>
        <translation>NT-proBNP ở mèo</translation>
    </message>
    <message>
        <source>皮质醇</source>
        <translation>Cortisol</translation>
    </message>
    <message>
        <source>对称二甲基精氨酸</source>
        <translation>Dimethylarginine đối xứng</translation>
    </message>
    <message>
        <source>猫白血病抗原</source>
        <translation>Kháng nguyên virus bạch cầu ở mèo</translation>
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
        <translation>Đang hủy xét nghiệm, vui lòng chờ</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Hủy xét nghiệm? Sau khi xác nhận, thẻ sẽ không dùng được nữa!</translation>
    </message>
</context>
<context>
    <name>ImmCheckResultDialog</name>
    <message>
        <source>0401 通讯故障</source>
        <translation>0401 Lỗi kết nối</translation>
    </message>
    <message>
        <source>0402 通讯线已断开，请重新连接</source>
        <translation>0402 Cáp đã ngắt, vui lòng kết nối lại</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Đóng khay</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Loài: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Tên thú: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Chủ nuôi: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Mã hồ sơ: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Giới tính: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Tuổi: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Loại mẫu: %1</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Lô thẻ: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Xét nghiệm</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Nhận định</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Giải thích kết quả %1</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Giờ: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Người xét nghiệm: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Người duyệt: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Kết quả chỉ có giá trị với mẫu này</translation>
    </message>
    <message>
        <source>是否继续“快速检测”？</source>
        <translation>Tiếp tục xét nghiệm nhanh?</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Mã lỗi: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Cáp đã ngắt, vui lòng kết nối lại</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Phiếu kết quả miễn dịch</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Loài: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Tên thú: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Chủ nuôi: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Mã hồ sơ: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Giới tính: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Tuổi: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Loại mẫu: %1</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Lô thẻ: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Thời gian gửi:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Thời gian xét nghiệm: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Thời gian in: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Chỉ số</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Khoảng tham chiếu</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Ghi chú: do chẩn đoán từng ca bệnh phức tạp và mang tính cá thể, phần giải thích này chỉ để tham khảo, không phải căn cứ duy nhất để chẩn đoán.</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Người gửi:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Người xét nghiệm:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Người duyệt:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Ghi chú:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Lưu ý: kết quả chỉ có giá trị với mẫu này</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Nhiễm trùng nhẹ</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Nhiễm trùng vừa</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Nhiễm trùng nặng</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Theo dõi</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Giai đoạn viêm</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Nhiễm trùng nghiêm trọng</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Âm tính</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Kháng thể thấp</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Kháng thể trung bình</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Kháng thể cao</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Dương tính yếu</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Dương tính</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Dương tính mạnh</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>Giai đoạn nghỉ</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>Tiền động dục</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>Động dục</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>Sau động dục</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Cao hơn</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Bình thường thấp</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Nghi ngờ</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP bình thường</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Nghi rối loạn chức năng tim, nên kiểm tra thêm</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Nên kiểm tra thêm chức năng tim</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Rối loạn chức năng vỏ thượng thận, đánh giá cùng xét nghiệm khác</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Rối loạn chức năng vỏ thượng thận, đánh giá cùng triệu chứng và kết quả khác</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Nghi bất thường thận (nên kiểm tra thêm)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Khả năng cao bệnh thận</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Nguy cơ nhiễm trùng cao (cần kiểm tra thêm)</translation>
    </message>
    <message>
        <source>&lt;%1mg/L 正常</source>
        <translation>&lt;%1mg/L Bình thường</translation>
    </message>
    <message>
        <source>%1-%2mg/L 轻度感染</source>
        <translation>%1-%2mg/L Nhiễm trùng nhẹ</translation>
    </message>
    <message>
        <source>%1-%2mg/L 中度感染</source>
        <translation>%1-%2mg/L Nhiễm trùng vừa</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 重度感染</source>
        <translation>&gt;%1mg/L Nhiễm trùng nặng</translation>
    </message>
    <message>
        <source>%1-%2mg/L 观察期</source>
        <translation>%1-%2mg/L Theo dõi</translation>
    </message>
    <message>
        <source>%1-%2mg/L 炎症期</source>
        <translation>%1-%2mg/L Giai đoạn viêm</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 严重感染</source>
        <translation>&gt;%1mg/L Nhiễm trùng nghiêm trọng</translation>
    </message>
    <message>
        <source>&lt;%1IU/L 阴性</source>
        <translation>&lt;%1IU/L Âm tính</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平低</source>
        <translation>%1-%2IU/L Kháng thể thấp</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平中等</source>
        <translation>%1-%2IU/L Kháng thể trung bình</translation>
    </message>
    <message>
        <source>≥%1IU/L 抗体水平高</source>
        <translation>≥%1IU/L Kháng thể cao</translation>
    </message>
    <message>
        <source>≤%1ug/mL 阴性</source>
        <translation>≤%1ug/mL Âm tính</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 弱阳性</source>
        <translation>&gt;%1ug/mL Dương tính yếu</translation>
    </message>
    <message>
        <source>≥%1ug/mL 阳性</source>
        <translation>≥%1ug/mL Dương tính</translation>
    </message>
    <message>
        <source>≥%1ug/mL 强阳性</source>
        <translation>≥%1ug/mL Dương tính mạnh</translation>
    </message>
    <message>
        <source>&lt;%1ug/L 正常</source>
        <translation>&lt;%1ug/L Bình thường</translation>
    </message>
    <message>
        <source>%1-%2ug/L 偏高</source>
        <translation>%1-%2ug/L Cao hơn</translation>
    </message>
    <message>
        <source>%1-%2ug/L 阳性</source>
        <translation>%1-%2ug/L Dương tính</translation>
    </message>
    <message>
        <source>&gt;%1ug/L 强阳性</source>
        <translation>&gt;%1ug/L Dương tính mạnh</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 阳性</source>
        <translation>&gt;%1ug/mL Dương tính</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 强阳性</source>
        <translation>&gt;%1ug/mL Dương tính mạnh</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 乏情期</source>
        <translation>&lt;%1ng/mL Giai đoạn nghỉ</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 发情前期</source>
        <translation>%1-%2ng/mL Tiền động dục</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 发情期</source>
        <translation>%1-%2ng/mL Động dục</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 间情期</source>
        <translation>&gt;%1ng/mL Sau động dục</translation>
    </message>
    <message>
        <source>&lt;%1nmol/L 低</source>
        <translation>&lt;%1nmol/L Thấp</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常偏低</source>
        <translation>%1-%2nmol/L Bình thường thấp</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常</source>
        <translation>%1-%2nmol/L Bình thường</translation>
    </message>
    <message>
        <source>&gt;%1nmol/L 偏高</source>
        <translation>&gt;%1nmol/L Cao hơn</translation>
    </message>
    <message>
        <source>&lt;%1pmol/L B型脑钠肽前体浓度正常</source>
        <translation>&lt;%1pmol/L NT-proBNP bình thường</translation>
    </message>
    <message>
        <source>%1-%2pmol/L 心功能异常 浓度含量较高建议进一步检查</source>
        <translation>%1-%2pmol/L Rối loạn chức năng tim, nồng độ cao, nên kiểm tra thêm</translation>
    </message>
    <message>
        <source>&gt;%1pmol/L 阳性</source>
        <translation>&gt;%1pmol/L Dương tính</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 肾上腺皮质功能异常，建议结合其它检查仪器判断</source>
        <translation>&lt;%1ng/mL Rối loạn chức năng vỏ thượng thận, nên đánh giá cùng xét nghiệm khác</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 正常</source>
        <translation>%1-%2ng/mL Bình thường</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断</source>
        <translation>&gt;%1ng/mL Rối loạn chức năng vỏ thượng thận, nên đánh giá cùng triệu chứng và kết quả khác</translation>
    </message>
    <message>
        <source>&lt;%1ug/dL 阴性</source>
        <translation>&lt;%1ug/dL Âm tính</translation>
    </message>
    <message>
        <source>%1-%2ug/dL 疑似肾脏异常（建议进一步检查）</source>
        <translation>%1-%2ug/dL Nghi bất thường thận (nên kiểm tra thêm)</translation>
    </message>
    <message>
        <source>&gt;%1ug/dL 患肾脏疾病可能性高</source>
        <translation>&gt;%1ug/dL Khả năng cao bệnh thận</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 阴性</source>
        <translation>&lt;%1ng/mL Âm tính</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 感染风险高(需进一步检查)</source>
        <translation>%1-%2ng/mL Nguy cơ nhiễm trùng cao (cần kiểm tra thêm)</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 阳性</source>
        <translation>&gt;%1ng/mL Dương tính</translation>
    </message>
    <message>
        <source>请联系当地经销商或%1</source>
        <translation>Vui lòng liên hệ đại lý địa phương hoặc %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Vui lòng liên hệ đại lý địa phương</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Xét nghiệm: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Kết quả: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Nhận định: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Thời gian báo cáo: %1</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>请扫描检测卡信息</source>
        <translation>Vui lòng quét mã thẻ xét nghiệm</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Mã lỗi: 0212</translation>
    </message>
    <message>
        <source>检测卡已过期,请更换检测卡</source>
        <translation>Thẻ đã hết hạn, vui lòng dùng thẻ khác.</translation>
    </message>
    <message>
        <source>检测卡二维码已使用过,请勿重复扫描</source>
        <translation>Mã thẻ này đã được dùng, vui lòng không quét lại.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Mã không hợp lệ, vui lòng quét lại.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;</source>
        <translation>Xét nghiệm &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>ImmDeviceInfoDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>硬件版本:</source>
        <translation>Phần cứng:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>Số thiết bị:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Vui lòng chờ</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Vui lòng cấu hình mạng ở trang kết nối</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>Tệp cập nhật chưa tải xong, vui lòng cập nhật sau.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>Đã là phiên bản mới nhất!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Mất kết nối mạng, vui lòng kết nối lại.</translation>
    </message>
    <message>
        <source>免疫硬件发现新版本,请更新</source>
        <translation>Phần cứng miễn dịch có phiên bản mới, vui lòng cập nhật</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Cập nhật thành công!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Cập nhật thất bại!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>Cáp kết nối đã ngắt, vui lòng kết nối lại!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>Lỗi kết nối!</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Đang nén</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Đang tải lên</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Tải lên thất bại!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Tải lên thành công!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tải lên quá thời gian!</translation>
    </message>
</context>
<context>
    <name>ImmFaultBox</name>
    <message>
        <source>故障码：0401</source>
        <translation>Mã lỗi: 0401</translation>
    </message>
    <message>
        <source>通讯故障</source>
        <translation>Lỗi truyền thông</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Mã lỗi: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Cáp đã ngắt, vui lòng kết nối lại</translation>
    </message>
    <message>
        <source>故障码：0004</source>
        <translation>Mã lỗi: 0004</translation>
    </message>
    <message>
        <source>请联系当地经销商或</source>
        <translation>Vui lòng liên hệ đại lý địa phương hoặc</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Vui lòng liên hệ đại lý địa phương</translation>
    </message>
    <message>
        <source>故障码：0405</source>
        <translation>Mã lỗi: 0405</translation>
    </message>
    <message>
        <source>故障码：0406</source>
        <translation>Mã lỗi: 0406</translation>
    </message>
    <message>
        <source>故障码：0407</source>
        <translation>Mã lỗi: 0407</translation>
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
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Đóng khay</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Đang mở khay...</translation>
    </message>
    <message>
        <source>请将检测卡放入机器</source>
        <translation>Vui lòng đặt thẻ xét nghiệm vào máy</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Đang đóng khay...</translation>
    </message>
</context>
<context>
    <name>ImmPatientInformationDialog</name>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Hủy xét nghiệm? Sau khi xác nhận, thẻ sẽ không dùng được nữa!</translation>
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
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Máu toàn phần</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Huyết thanh</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Huyết tương</translation>
    </message>
    <message>
        <source>粪  便</source>
        <translation>Phân</translation>
    </message>
    <message>
        <source>结膜上皮细胞 </source>
        <translation>Tế bào kết mạc</translation>
    </message>
    <message>
        <source>口腔上皮细胞 </source>
        <translation>Tế bào miệng</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Máu toàn phần</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Huyết thanh</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Huyết tương</translation>
    </message>
    <message>
        <source>粪便</source>
        <translation>Phân</translation>
    </message>
    <message>
        <source>结膜上皮细胞</source>
        <translation>Tế bào biểu mô kết mạc</translation>
    </message>
    <message>
        <source>口腔上皮细胞</source>
        <translation>Tế bào biểu mô miệng</translation>
    </message>
</context>
<context>
    <name>InHubSettingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Đã lưu</translation>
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
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>请输入质控品批号:</source>
        <translation>Lô mẫu kiểm chuẩn:</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Hủy xét nghiệm? Đĩa sẽ không dùng được nữa!</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Nhập mật khẩu:</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Sai mật khẩu</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>生化检测</source>
        <translation>Sinh hóa</translation>
    </message>
    <message>
        <source>免疫检测</source>
        <translation>Miễn dịch</translation>
    </message>
    <message>
        <source>新品介绍</source>
        <translation>Sản phẩm mới</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message>
        <source>生产老化</source>
        <translation>Chạy thử</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Lão hóa</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Thông tin lỗi</translation>
    </message>
    <message>
        <source>故障码:%1</source>
        <translation>Mã lỗi: %1</translation>
    </message>
    <message>
        <source>免疫设备开机报错</source>
        <translation>Lỗi khởi động mô-đun miễn dịch </translation>
    </message>
    <message>
        <source>是否退出程序并关机？</source>
        <translation>Thoát chương trình và tắt máy?</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Vui lòng chờ</translation>
    </message>
    <message>
        <source>软件发现新版本,请更新</source>
        <translation>Phần mềm có phiên bản mới, vui lòng cập nhật</translation>
    </message>
    <message>
        <source>硬件1发现新版本,请更新</source>
        <translation>Phần cứng 1 có phiên bản mới, vui lòng cập nhật</translation>
    </message>
    <message>
        <source>硬件2发现新版本,请更新</source>
        <translation>Phần cứng 2 có phiên bản mới, vui lòng cập nhật</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Phần mềm: </translation>
    </message>
    <message>
        <source>硬件1</source>
        <translation>Phần cứng 1: </translation>
    </message>
    <message>
        <source>硬件2</source>
        <translation>Phần cứng 2: </translation>
    </message>
    <message>
        <source>免疫硬件</source>
        <translation>Mô-đun miễn dịch: </translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>có phiên bản mới, vui lòng cập nhật</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Cập nhật thành công!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Cập nhật thất bại!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>Cáp đã ngắt, vui lòng kết nối lại!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>Lỗi kết nối!</translation>
    </message>
    <message>
        <source>扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；</source>
        <translation>Lỗi máy quét. Máy quét ngoài: cắm lại; máy quét tích hợp: khởi động lại thiết bị.</translation>
    </message>
    <message>
        <source>故障码：0302</source>
        <translation>Mã lỗi: 0302</translation>
    </message>
    <message>
        <source>检测进行中，无法做质控</source>
        <translation>Đang xét nghiệm, không thể làm QC</translation>
    </message>
    <message>
        <source>确认进行质控检测？</source>
        <translation>Xác nhận làm xét nghiệm QC?</translation>
    </message>
    <message>
        <source>如做生化检测请返回主界面</source>
        <translation>Để xét nghiệm sinh hóa, vui lòng quay lại màn hình chính</translation>
    </message>
    <message>
        <source>当前硬件版本1不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1升级。</source>
        <translation>Phần cứng 1 chưa phải bản mới nhất. Vui lòng cập nhật tại &quot;Cài đặt hệ thống&quot; → &quot;Thông tin thiết bị&quot;.</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Hết giấy, vui lòng thay cuộn giấy</translation>
    </message>
</context>
<context>
    <name>Net3GConfigureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>连  接</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>没有连接网络</source>
        <translation>Chưa kết nối mạng</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Đã kết nối tới máy chủ</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Vui lòng chờ</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Kết nối mạng thất bại</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Đã mất kết nối mạng</translation>
    </message>
    <message>
        <source>已拨号，未连接至服务器</source>
        <translation>Đã quay số, chưa có máy chủ</translation>
    </message>
</context>
<context>
    <name>NetworkSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>无线局域网</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>蜂窝网络</source>
        <translation>Mạng di động</translation>
    </message>
</context>
<context>
    <name>NotStoredBox</name>
    <message>
        <source>结果未保存</source>
        <translation>Chưa lưu kết quả</translation>
    </message>
    <message>
        <source>数据库写入失败</source>
        <translation>Ghi cơ sở dữ liệu thất bại</translation>
    </message>
    <message>
        <source>请打印或抄录本次结果</source>
        <translation>Hãy in hoặc ghi lại kết quả này</translation>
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
        <translation>Giá trị không được vượt quá %1</translation>
    </message>
</context>
<context>
    <name>OperateSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>撕蓝膜提示</source>
        <translation>Nhắc bóc màng</translation>
    </message>
    <message>
        <source>水盒盘提示</source>
        <translation>Nhắc khay nước</translation>
    </message>
    <message>
        <source>样本离心提示</source>
        <translation>Nhắc ly tâm</translation>
    </message>
</context>
<context>
    <name>OrganizationCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>医院名称：</source>
        <translation>Phòng khám:</translation>
    </message>
    <message>
        <source>手机号：</source>
        <translation>Điện thoại:</translation>
    </message>
    <message>
        <source>经销商公司名：</source>
        <translation>Đại lý:</translation>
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
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Đóng khay</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Đang mở khay...</translation>
    </message>
    <message>
        <source>请将盘片放入机器</source>
        <translation>Vui lòng đặt đĩa vào khay</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Đang đóng khay...</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Vui lòng liên hệ đại lý địa phương</translation>
    </message>
    <message>
        <source>或</source>
        <translation>hoặc</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Mã lỗi: %1</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商。</source>
        <translation>0304 Lỗi phần cứng. Nếu lỗi lặp lại, hãy dừng xét nghiệm và liên hệ đại lý địa phương.</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商或service@vextal.com。</source>
        <translation>0304 Lỗi phần cứng. Nếu lỗi lặp lại, hãy dừng xét nghiệm và liên hệ đại lý địa phương hoặc service@vextal.com.</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       PHIẾU KẾT QUẢ SINH HÓA</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Loài: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Tên thú: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Chủ nuôi: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Mã hồ sơ: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Giới tính: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Tuổi: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Loại mẫu: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Lô đĩa: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Thời gian báo cáo: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Người xét nghiệm: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Người duyệt: </translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Đang in</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Phiếu kết quả sinh hóa</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>Phiếu kết quả QC</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Loài: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Tên thú: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Chủ nuôi: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Mã hồ sơ: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Giới tính: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Tuổi: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Loại mẫu: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Lô đĩa: %1</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Lô mẫu kiểm chuẩn: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Thời gian gửi: </translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Thời gian xét nghiệm: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Thời gian in: %1</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Vui lòng lấy đĩa ra</translation>
    </message>
</context>
<context>
    <name>OutputSelectDialog</name>
    <message>
        <source>正常</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Nhiễm trùng nhẹ</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Nhiễm trùng vừa</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Nhiễm trùng nặng</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Theo dõi</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Giai đoạn viêm</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Nhiễm trùng nghiêm trọng</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Âm tính</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Kháng thể thấp</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Kháng thể trung bình</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Kháng thể cao</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Dương tính yếu</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Dương tính</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Dương tính mạnh</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Cao hơn</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>Giai đoạn nghỉ</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>Tiền động dục</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>Động dục</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>Sau động dục</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Bình thường thấp</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打  印</source>
        <translation>In</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Tải lên qua cáp</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Tải lên đám mây</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>Tải lên LIS</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>Mạng LAN</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Không tìm thấy máy in ngoài</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Vui lòng cắm lại cáp máy in</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Hết giấy, vui lòng thay cuộn giấy</translation>
    </message>
    <message>
        <source>打印完成</source>
        <translation>In hoàn tất</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>In phiếu kết quả?</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Chưa kết nối cáp dữ liệu!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Tải lên hoàn tất!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Vui lòng cấu hình mạng ở trang kết nối</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Chưa kết nối tới mạng đích!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Chưa kết nối tới mạng đích!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tải lên quá thời gian!</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Ghi chú: do chẩn đoán từng ca bệnh phức tạp và mang tính cá thể, phần giải thích này chỉ để tham khảo, không phải căn cứ duy nhất để chẩn đoán.</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Loài: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Tên thú: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Chủ nuôi: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Mã hồ sơ: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Giới tính: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Tuổi: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Loại mẫu: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Thời gian gửi:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Thời gian xét nghiệm: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Thời gian in: %1</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Người gửi:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Người xét nghiệm:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Người duyệt:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Lưu ý: kết quả chỉ có giá trị với mẫu này</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Chỉ số</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Ý nghĩa lâm sàng</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Lô đĩa: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Tham chiếu</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Nhận định</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>备    注：%1</source>
        <translation>Ghi chú: %1</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Phiếu kết quả miễn dịch</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Lô thẻ: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Ghi chú:</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Chưa đồng ý Chính sách bảo mật thì không thể tải kết quả lên máy chủ. Đồng ý Chính sách bảo mật?</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Đang tải lên</translation>
    </message>
</context>
<context>
    <name>PanelTypeHelpDialog</name>
    <message>
        <source>跳  过</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>上 一 步</source>
        <translation>Bước trước</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Không nhắc lại</translation>
    </message>
    <message>
        <source>盘片是否已撕掉蓝色膜?</source>
        <translation>Đã bóc màng xanh trên đĩa chưa?</translation>
    </message>
    <message>
        <source>释放稀释液</source>
        <translation>Giải phóng dung dịch pha loãng</translation>
    </message>
    <message>
        <source>将盘片平放在桌面上，用拇指按压稀释液按钮，直到听到“咔”的一声，稀释液即被释放。</source>
        <translation>Đặt đĩa nằm phẳng trên bàn và dùng ngón cái ấn nút dung dịch pha loãng cho đến khi nghe tiếng “tách”: dung dịch được giải phóng.</translation>
    </message>
    <message>
        <source>加入样本</source>
        <translation>Thêm mẫu</translation>
    </message>
    <message>
        <source>用移液器吸取样本，垂直插入加样孔，缓慢注入至样本腔加满，不要产生气泡。</source>
        <translation>Hút mẫu bằng pipet, cắm thẳng đứng vào lỗ nạp mẫu và bơm chậm cho đầy buồng mẫu, không tạo bọt khí.</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>现用密码:</source>
        <translation>Mật khẩu hiện tại:</translation>
    </message>
    <message>
        <source>新密码:</source>
        <translation>Mật khẩu mới:</translation>
    </message>
    <message>
        <source>确认新密码:</source>
        <translation>Nhập lại mật khẩu:</translation>
    </message>
    <message>
        <source>旧密码验证失败</source>
        <translation>Mật khẩu hiện tại không đúng</translation>
    </message>
    <message>
        <source>两次输入的新密码不一致，请确认</source>
        <translation>Hai mật khẩu mới không khớp</translation>
    </message>
    <message>
        <source>新旧密码不能相同</source>
        <translation>Mật khẩu mới phải khác mật khẩu cũ</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>Mật khẩu không được để trống, vui lòng kiểm tra!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Lưu thất bại</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Đã lưu</translation>
    </message>
</context>
<context>
    <name>PatientInformationDialog</name>
    <message>
        <source>上 一 步</source>
        <translation>Bước trước</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>*宠物种类：</source>
        <translation>*Loài:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Tên thú:</translation>
    </message>
    <message>
        <source>*宠物年龄：</source>
        <translation>*Tuổi:</translation>
    </message>
    <message>
        <source>病  历  号：</source>
        <translation>Mã hồ sơ:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Chủ nuôi:</translation>
    </message>
    <message>
        <source>宠物性别：</source>
        <translation>Giới tính:</translation>
    </message>
    <message>
        <source>带 * 为必填选项</source>
        <translation>Mục có * là bắt buộc</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Tuổi</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Tháng</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Đực</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Cái</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Triệt sản</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>请输入宠物年龄</source>
        <translation>Vui lòng nhập tuổi</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Hủy xét nghiệm? Sau khi xác nhận đĩa sẽ bị hủy!</translation>
    </message>
</context>
<context>
    <name>PhoneticCfg</name>
    <message>
        <source>请确定已经安装中文字库</source>
        <translation>Vui lòng kiểm tra đã cài phông chữ tiếng Trung</translation>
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
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>请关闭电源</source>
        <translation>Vui lòng tắt nguồn</translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <source>我已阅读并同意《隐私政策》</source>
        <translation>Tôi đã đọc và đồng ý Chính sách bảo mật</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>ProgressBarSplashScreen</name>
    <message>
        <source>环境温度较低时，系统升温时间会延长。</source>
        <translation>Khi nhiệt độ môi trường thấp, thời gian làm ấm sẽ lâu hơn.</translation>
    </message>
    <message>
        <source>系统升温中...</source>
        <translation>Đang làm ấm...</translation>
    </message>
    <message>
        <source>系统自检中...</source>
        <translation>Đang tự kiểm tra...</translation>
    </message>
</context>
<context>
    <name>ProjectThread</name>
    <message>
        <source>初始状态</source>
        <translation>Trạng thái ban đầu</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Bắt đầu xét nghiệm</translation>
    </message>
    <message>
        <source>暂停检测</source>
        <translation>Tạm dừng xét nghiệm</translation>
    </message>
    <message>
        <source>初始化完毕</source>
        <translation>Khởi tạo xong</translation>
    </message>
    <message>
        <source>混合中</source>
        <translation>Đang trộn</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Đang xét nghiệm</translation>
    </message>
    <message>
        <source>HDL-C混合中</source>
        <translation>Đang trộn HDL-C</translation>
    </message>
    <message>
        <source>HDL-C检测中</source>
        <translation>Đang đo HDL-C</translation>
    </message>
    <message>
        <source>检测完毕</source>
        <translation>Hoàn tất xét nghiệm</translation>
    </message>
    <message>
        <source>检测中止</source>
        <translation>Xét nghiệm bị dừng</translation>
    </message>
    <message>
        <source>iQC出错</source>
        <translation>Lỗi iQC</translation>
    </message>
    <message>
        <source>电机转速出错</source>
        <translation>Lỗi tốc độ động cơ</translation>
    </message>
    <message>
        <source>温度故障</source>
        <translation>Lỗi nhiệt độ</translation>
    </message>
    <message>
        <source>检测出错</source>
        <translation>Lỗi xét nghiệm</translation>
    </message>
</context>
<context>
    <name>QCChkTypeSelectDialog</name>
    <message>
        <source>演示盘片</source>
        <translation>Đĩa trình diễn</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Bảng trước gây mê</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Bảng cấp cứu</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Bảng kiểm tra sức khỏe</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Điện giải</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Bảng gan thận</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Bảng thận</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Bảng gan</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Bảng trước gây mê Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Bảng kiểm tra lại (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Bảng động vật lớn</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Bảng amoniac</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Bảng chim và bò sát</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>Bảng GLU, lipid và HCY</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Bảng viêm tụy</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Bảng khí máu</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Bảng tiểu đường</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Bảng thận</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>Bảng ngựa</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Điện giải (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Bảng kiểm tra sức khỏe Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>Bảng acid mật</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Bảng tổng quát (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Bảng tổng quát (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Bảng viêm chó</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Bảng đông máu (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Bảng viêm mèo</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Bảng viêm</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Bảng tổng quát (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Bảng tổng quát (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Bảng cấp cứu (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Bảng gan (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Bảng thận (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Trước gây mê Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Bảng ngựa (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Điện giải (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Bảng tổng quát (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Sức khỏe Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Sức khỏe (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Bảng tiểu đường (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Chim và bò sát (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Động vật lớn (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Viêm chó (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Viêm mèo (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Bảng đông máu (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Gan thận (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Bảng viêm (6+2)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Sức khỏe (13+4)</translation>
    </message>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Đĩa trước phẫu thuật (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Trước gây mê Plus (9+2)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>没有质控项目！</source>
        <translation>Không có mục QC!</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Đang tải lên</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Tải lên hoàn tất!</translation>
    </message>
</context>
<context>
    <name>QCResultDialog</name>
    <message>
        <source>盘片批号: %1-</source>
        <translation>Lô đĩa: %1-</translation>
    </message>
    <message>
        <source>检验项目           检验结果            单位
</source>
        <translation>Xét nghiệm         Kết quả             Đơn vị
</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Thời gian báo cáo: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>打 印</source>
        <translation>In</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Lô đĩa: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Xét nghiệm</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>In phiếu kết quả?</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Không tìm thấy máy in ngoài</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Vui lòng cắm lại cáp máy in</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>Phiếu kết quả QC</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Lô QC: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Lô đĩa: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Thời gian xét nghiệm: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Thời gian in: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Ghi chú:</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>没有质控批号！</source>
        <translation>Không có lô QC!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>猫</source>
        <translation>Mèo</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Chó</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Ngựa</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Bò sữa</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Bò</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Thỏ</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Voi</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Dê</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Khỉ</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Cừu</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Lợn</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Chuột cống</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Chuột nhắt</translation>
    </message>
    <message>
        <source>东部箱龟</source>
        <translation>Rùa hộp phương Đông</translation>
    </message>
    <message>
        <source>中国水龙</source>
        <translation>Rồng nước Trung Quốc</translation>
    </message>
    <message>
        <source>仓鼠</source>
        <translation>Chuột hamster</translation>
    </message>
    <message>
        <source>和尚鹦鹉</source>
        <translation>Vẹt thầy tu</translation>
    </message>
    <message>
        <source>射纹龟</source>
        <translation>Rùa sao Madagascar</translation>
    </message>
    <message>
        <source>滑龟巴西龟</source>
        <translation>Rùa tai đỏ</translation>
    </message>
    <message>
        <source>牡丹鹦鹉</source>
        <translation>Vẹt uyên ương</translation>
    </message>
    <message>
        <source>玄凤鹦鹉</source>
        <translation>Vẹt mào</translation>
    </message>
    <message>
        <source>玉米蛇</source>
        <translation>Rắn ngô</translation>
    </message>
    <message>
        <source>石斑龟/蛋龟/草龟</source>
        <translation>Rùa ba gờ</translation>
    </message>
    <message>
        <source>红腿陆龟</source>
        <translation>Rùa chân đỏ</translation>
    </message>
    <message>
        <source>绿鬣蜥</source>
        <translation>Kỳ nhông xanh</translation>
    </message>
    <message>
        <source>苏卡达陆龟</source>
        <translation>Rùa Sulcata</translation>
    </message>
    <message>
        <source>蓝舌石龙子</source>
        <translation>Thằn lằn lưỡi xanh</translation>
    </message>
    <message>
        <source>虎皮鹦鹉</source>
        <translation>Vẹt yến phụng</translation>
    </message>
    <message>
        <source>蜜袋鼯</source>
        <translation>Sóc bay úc</translation>
    </message>
    <message>
        <source>豚鼠</source>
        <translation>Chuột lang</translation>
    </message>
    <message>
        <source>豹纹陆龟</source>
        <translation>Rùa báo</translation>
    </message>
    <message>
        <source>貂</source>
        <translation>Chồn</translation>
    </message>
    <message>
        <source>金刚鹦鹉</source>
        <translation>Vẹt đuôi dài</translation>
    </message>
    <message>
        <source>鬃狮蜥蜴</source>
        <translation>Rồng râu</translation>
    </message>
    <message>
        <source>鸽子</source>
        <translation>Bồ câu</translation>
    </message>
    <message>
        <source>黄缘龟</source>
        <translation>Rùa hộp viền vàng</translation>
    </message>
    <message>
        <source>黄金蟒</source>
        <translation>Trăn vàng</translation>
    </message>
    <message>
        <source>龙猫</source>
        <translation>Sóc sin-sin</translation>
    </message>
    <message>
        <source>果糖胺反映动物近1-3周的平均血糖水平，不受单次采血时血糖波动的影响；
可结合下表评估糖尿病病畜的血糖控制效果：
果糖胺（umol/L）   正接受治疗糖尿病病畜的血糖控制效果
316-421            控制良好
421-473            控制一般
＞473              控制较差，需调整治疗方案
＜316              可能存在低血糖，需减少胰岛素用量</source>
        <translation>Fructosamin phản ánh đường huyết trung bình trong 1-3 tuần gần nhất, không bị ảnh hưởng bởi dao động đường huyết của một lần lấy máu;
Có thể dùng bảng dưới đây để đánh giá hiệu quả kiểm soát đường huyết ở thú bệnh tiểu đường:
Fructosamin (umol/L)   Kiểm soát đường huyết ở thú tiểu đường đang điều trị
316-421            Kiểm soát tốt
421-473            Kiểm soát trung bình
&gt;473               Kiểm soát kém, cần điều chỉnh phác đồ
&lt;316               Có thể hạ đường huyết, cần giảm liều insulin</translation>
    </message>
    <message>
        <source>升高常见于脱水、慢性炎症、免疫介导性疾病、肿瘤；降低常见于营养不良、肝功能不全、肾病、失血、肠道蛋白丢失</source>
        <translation>Tăng thường gặp khi mất nước, viêm mạn tính, bệnh qua trung gian miễn dịch, khối u; giảm thường gặp khi suy dinh dưỡng, suy gan, bệnh thận, mất máu, mất protein qua ruột</translation>
    </message>
    <message>
        <source>升高常见于脱水；降低常见于肝功能不全、肾小球疾病、蛋白丢失性肠病、营养不良、失血</source>
        <translation>Tăng thường gặp khi mất nước; giảm thường gặp khi suy gan, bệnh cầu thận, bệnh ruột mất protein, suy dinh dưỡng, mất máu</translation>
    </message>
    <message>
        <source>升高常见于恶性肿瘤、甲状旁腺功能亢进、维生素D中毒、肾上腺皮质功能减退；降低常见于低白蛋白血症、急性胰腺炎、产后低钙血症、肾功能衰竭</source>
        <translation>Tăng thường gặp khi u ác tính, cường cận giáp, ngộ độc vitamin D, suy vỏ thượng thận; giảm thường gặp khi giảm albumin máu, viêm tụy cấp, hạ canxi máu sau sinh, suy thận</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞损伤、胆道阻塞</source>
        <translation>Tăng thường gặp khi tan máu, tổn thương tế bào gan, tắc mật</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝细胞损伤</source>
        <translation>Tăng thường gặp khi ứ mật, tắc mật, tổn thương tế bào gan</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、尿路阻塞；降低常见于肌肉量减少、恶病质</source>
        <translation>Tăng thường gặp khi suy thận, mất nước, tắc đường tiết niệu; giảm thường gặp khi giảm khối cơ, suy mòn</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呕吐、呼吸性酸中毒代偿；降低常见于代谢性酸中毒、腹泻、肾功能衰竭、糖尿病酮症酸中毒</source>
        <translation>Tăng thường gặp khi nhiễm kiềm chuyển hóa, nôn, bù trừ nhiễm toan hô hấp; giảm thường gặp khi nhiễm toan chuyển hóa, tiêu chảy, suy thận, nhiễm toan ceton do tiểu đường</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、幼龄动物生长期、维生素D中毒、甲状旁腺功能减退；降低常见于甲状旁腺功能亢进、营养不良、糖尿病治疗期</source>
        <translation>Tăng thường gặp khi suy thận, thú non đang lớn, ngộ độc vitamin D, suy cận giáp; giảm thường gặp khi cường cận giáp, suy dinh dưỡng, đang điều trị tiểu đường</translation>
    </message>
    <message>
        <source>升高常见于甲状腺功能减退、糖尿病、肾上腺皮质功能亢进、胆汁淤积、肾病综合征；降低常见于肝功能不全、蛋白丢失性肠病、营养不良</source>
        <translation>Tăng thường gặp khi suy giáp, tiểu đường, cường vỏ thượng thận, ứ mật, hội chứng thận hư; giảm thường gặp khi suy gan, bệnh ruột mất protein, suy dinh dưỡng</translation>
    </message>
    <message>
        <source>升高常见于糖尿病、应激、肾上腺皮质功能亢进、药物影响；降低常见于胰岛素瘤、肝功能不全、败血症、幼龄动物饥饿</source>
        <translation>Tăng thường gặp khi tiểu đường, stress, cường vỏ thượng thận, ảnh hưởng của thuốc; giảm thường gặp khi u tế bào tiết insulin, suy gan, nhiễm trùng huyết, thú non bị đói</translation>
    </message>
    <message>
        <source>升高常见于原发性肝细胞和肝胆系统疾病，代谢性紊乱，继发性肝脏疾病，药物影响</source>
        <translation>Tăng thường gặp khi bệnh tế bào gan và gan mật nguyên phát, rối loạn chuyển hóa, bệnh gan thứ phát, ảnh hưởng của thuốc</translation>
    </message>
    <message>
        <source>升高常见于肝细胞损伤、肌肉损伤、溶血</source>
        <translation>Tăng thường gặp khi tổn thương tế bào gan, tổn thương cơ, tan máu</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝胆疾病、糖皮质激素影响</source>
        <translation>Tăng thường gặp khi ứ mật, tắc mật, bệnh gan mật, ảnh hưởng của glucocorticoid</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、骨骼生长或骨病、肾上腺皮质功能亢进、药物影响</source>
        <translation>Tăng thường gặp khi ứ mật, xương đang phát triển hoặc bệnh xương, cường vỏ thượng thận, ảnh hưởng của thuốc</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、高蛋白饮食、消化道出血；降低常见于肝功能不全、门静脉短路、低蛋白饮食、多尿</source>
        <translation>Tăng thường gặp khi suy thận, mất nước, ăn nhiều đạm, xuất huyết tiêu hóa; giảm thường gặp khi suy gan, shunt cửa chủ, ăn ít đạm, tiểu nhiều</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、痛风、组织大量分解、禽类脱水；降低常见于严重肝病</source>
        <translation>Tăng thường gặp khi suy thận, gút, phân hủy mô nhiều, chim bị mất nước; giảm thường gặp khi bệnh gan nặng</translation>
    </message>
    <message>
        <source>升高常见于肾功能衰竭、尿路阻塞、肾上腺皮质功能减退、溶血；降低常见于呕吐、腹泻、利尿剂使用、厌食</source>
        <translation>Tăng thường gặp khi suy thận, tắc đường tiết niệu, suy vỏ thượng thận, tan máu; giảm thường gặp khi nôn, tiêu chảy, dùng thuốc lợi tiểu, biếng ăn</translation>
    </message>
    <message>
        <source>升高常见于脱水、饮水不足、尿崩症；降低常见于呕吐、腹泻、肾上腺皮质功能减退、利尿剂使用</source>
        <translation>Tăng thường gặp khi mất nước, uống không đủ nước, đái tháo nhạt; giảm thường gặp khi nôn, tiêu chảy, suy vỏ thượng thận, dùng thuốc lợi tiểu</translation>
    </message>
    <message>
        <source>升高常见于脱水、代谢性酸中毒；降低常见于呕吐、胃液丢失、代谢性碱中毒</source>
        <translation>Tăng thường gặp khi mất nước, nhiễm toan chuyển hóa; giảm thường gặp khi nôn, mất dịch vị, nhiễm kiềm chuyển hóa</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水；降低常见于营养不良、腹泻、糖尿病、反刍动物低镁血症</source>
        <translation>Tăng thường gặp khi suy thận, mất nước; giảm thường gặp khi suy dinh dưỡng, tiêu chảy, tiểu đường, hạ magie máu ở thú nhai lại</translation>
    </message>
    <message>
        <source>升高常见于心肌损伤、肝细胞损伤、肌肉损伤、溶血、肿瘤</source>
        <translation>Tăng thường gặp khi tổn thương cơ tim, tổn thương tế bào gan, tổn thương cơ, tan máu, khối u</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、肠道疾病、糖皮质激素影响</source>
        <translation>Tăng thường gặp khi viêm tụy, suy thận, bệnh đường ruột, ảnh hưởng của glucocorticoid</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、剧烈运动、肌内注射、心肌损伤、长时间躺卧</source>
        <translation>Tăng thường gặp khi tổn thương cơ, vận động mạnh, tiêm bắp, tổn thương cơ tim, nằm lâu</translation>
    </message>
    <message>
        <source>升高常见于慢性炎症、感染、免疫介导性疾病、肿瘤、脱水；降低常见于免疫缺陷、失血、蛋白丢失性肠病</source>
        <translation>Tăng thường gặp khi viêm mạn tính, nhiễm trùng, bệnh qua trung gian miễn dịch, khối u, mất nước; giảm thường gặp khi suy giảm miễn dịch, mất máu, bệnh ruột mất protein</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞摄取或结合胆红素障碍</source>
        <translation>Tăng thường gặp khi tan máu, rối loạn hấp thu hoặc liên hợp bilirubin ở gan</translation>
    </message>
    <message>
        <source>升高常见于门静脉短路、肝功能衰竭、尿素循环障碍、高蛋白饮食</source>
        <translation>Tăng thường gặp khi shunt cửa chủ, suy gan, rối loạn chu trình urê, ăn nhiều đạm</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、糖皮质激素影响</source>
        <translation>Tăng thường gặp khi viêm tụy, suy thận, ảnh hưởng của glucocorticoid</translation>
    </message>
    <message>
        <source>升高常见于组织缺氧、休克、败血症、剧烈运动、肝功能不全</source>
        <translation>Tăng thường gặp khi thiếu oxy mô, sốc, nhiễm trùng huyết, vận động mạnh, suy gan</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呼吸性碱中毒；降低常见于代谢性酸中毒、呼吸性酸中毒</source>
        <translation>Tăng thường gặp khi nhiễm kiềm chuyển hóa, nhiễm kiềm hô hấp; giảm thường gặp khi nhiễm toan chuyển hóa, nhiễm toan hô hấp</translation>
    </message>
    <message>
        <source>升高常见于肝功能不全、门静脉短路、胆汁淤积</source>
        <translation>Tăng thường gặp khi suy gan, shunt cửa chủ, ứ mật</translation>
    </message>
    <message>
        <source>升高常见于餐后采血、糖尿病、甲状腺功能减退、胰腺炎、原发性高脂血症；降低常见于营养不良、吸收不良</source>
        <translation>Tăng thường gặp khi lấy máu sau ăn, tiểu đường, suy giáp, viêm tụy, tăng lipid máu nguyên phát; giảm thường gặp khi suy dinh dưỡng, kém hấp thu</translation>
    </message>
    <message>
        <source>（1）＜10mg/L：正常;
（2）10-30mg/L：轻度炎症，建议结合临床复查;
（3）＞30mg/L：明显的全身性炎症反应</source>
        <translation>(1) &lt;10mg/L: bình thường;
(2) 10-30mg/L: viêm nhẹ, nên kiểm tra lại kết hợp lâm sàng;
(3) &gt;30mg/L: phản ứng viêm toàn thân rõ rệt</translation>
    </message>
    <message>
        <source>（1）＜5ug/mL：正常;
（2）5-20ug/mL：轻度炎症，建议结合临床复查;
（3）＞20ug/mL：明显的全身性炎症反应</source>
        <translation>(1) &lt;5ug/mL: bình thường;
(2) 5-20ug/mL: viêm nhẹ, nên kiểm tra lại kết hợp lâm sàng;
(3) &gt;20ug/mL: phản ứng viêm toàn thân rõ rệt</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：抗体水平不足，建议接种疫苗;
（2）弱阳性 (+)：抗体水平偏低，建议加强免疫;
（3）阳性 (++)：抗体水平具有保护力</source>
        <translation>(1) Âm tính (-): kháng thể không đủ, nên tiêm phòng;
(2) Dương tính yếu (+): kháng thể thấp, nên tiêm nhắc lại;
(3) Dương tính (++): kháng thể đủ bảo hộ</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬细小病毒抗原;
（2）阳性 (+)：检出犬细小病毒抗原，提示感染</source>
        <translation>(1) Âm tính (-): không phát hiện kháng nguyên parvovirus ở chó;
(2) Dương tính (+): phát hiện kháng nguyên parvovirus ở chó, gợi ý nhiễm bệnh</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬瘟热病毒抗原;
（2）阳性 (+)：检出犬瘟热病毒抗原，提示感染</source>
        <translation>(1) Âm tính (-): không phát hiện kháng nguyên virus care;
(2) Dương tính (+): phát hiện kháng nguyên virus care, gợi ý nhiễm bệnh</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬冠状病毒抗原;
（2）阳性 (+)：检出犬冠状病毒抗原，提示感染</source>
        <translation>(1) Âm tính (-): không phát hiện kháng nguyên coronavirus ở chó;
(2) Dương tính (+): phát hiện kháng nguyên coronavirus ở chó, gợi ý nhiễm bệnh</translation>
    </message>
    <message>
        <source>（1）＜3.5ug/L：正常;
（2）3.5-5.3ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞5.3ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;3,5ug/L: bình thường;
(2) 3,5-5,3ug/L: nghi ngờ viêm tụy (nên kiểm tra lại);
(3) &gt;5,3ug/L: dương tính, khả năng cao viêm tụy</translation>
    </message>
    <message>
        <source>（1）＜200ug/L：正常;
（2）200-400ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞400ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;200ug/L: bình thường;
(2) 200-400ug/L: nghi ngờ viêm tụy (nên kiểm tra lại);
(3) &gt;400ug/L: dương tính, khả năng cao viêm tụy</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、严重肝细胞坏死；降低常见于急性肝细胞损伤早期</source>
        <translation>Tăng thường gặp khi tổn thương cơ, hoại tử tế bào gan nặng; giảm thường gặp ở giai đoạn sớm của tổn thương tế bào gan cấp</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫冠状病毒抗原;
（2）阳性 (+)：检出猫冠状病毒抗原，提示感染</source>
        <translation>(1) Âm tính (-): không phát hiện kháng nguyên coronavirus ở mèo;
(2) Dương tính (+): phát hiện kháng nguyên coronavirus ở mèo, gợi ý nhiễm bệnh</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫疱疹病毒抗原;
（2）阳性 (+)：检出猫疱疹病毒抗原，提示感染</source>
        <translation>(1) Âm tính (-): không phát hiện kháng nguyên herpesvirus ở mèo;
(2) Dương tính (+): phát hiện kháng nguyên herpesvirus ở mèo, gợi ý nhiễm bệnh</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫瘟热病毒抗原;
（2）阳性 (+)：检出猫瘟热病毒抗原，提示感染</source>
        <translation>(1) Âm tính (-): không phát hiện kháng nguyên virus giảm bạch cầu ở mèo;
(2) Dương tính (+): phát hiện kháng nguyên virus giảm bạch cầu ở mèo, gợi ý nhiễm bệnh</translation>
    </message>
    <message>
        <source>低值：妨碍骨的钙化，甚至可使骨盐溶解，影响成骨作用；
高值：钙和磷以骨盐形式沉积于骨组织，容易出现软组织（血管、皮肤、肌肉）钙化</source>
        <translation>Giá trị thấp: cản trở khoáng hóa xương, thậm chí làm tan muối xương, ảnh hưởng tạo xương;
Giá trị cao: canxi và phospho lắng đọng dạng muối xương trong mô xương, dễ gây vôi hóa mô mềm (mạch máu, da, cơ)</translation>
    </message>
    <message>
        <source>阴离子间隙用于判断代谢性酸中毒的类型；
升高常见于乳酸酸中毒、酮症酸中毒、肾功能衰竭、乙二醇中毒；
降低常见于低白蛋白血症</source>
        <translation>Khoảng trống anion dùng để phân loại nhiễm toan chuyển hóa;
Tăng thường gặp khi nhiễm toan lactic, nhiễm toan ceton, suy thận, ngộ độc ethylene glycol;
Giảm thường gặp khi giảm albumin máu</translation>
    </message>
    <message>
        <source>（1）＜1ng/mL：基础水平，未排卵;
（2）1-5ng/mL：接近排卵;
（3）5-10ng/mL：排卵期，适宜配种;
（4）＞10ng/mL：排卵后或妊娠期</source>
        <translation>(1) &lt;1ng/mL: mức nền, chưa rụng trứng;
(2) 1-5ng/mL: sắp rụng trứng;
(3) 5-10ng/mL: rụng trứng, thích hợp phối giống;
(4) &gt;10ng/mL: sau rụng trứng hoặc mang thai</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：甲状腺功能减退可能性高;
（2）1-4ug/dL：正常;
（3）＞4ug/dL：甲状腺功能亢进或药物影响</source>
        <translation>(1) &lt;1ug/dL: khả năng cao suy giáp;
(2) 1-4ug/dL: bình thường;
(3) &gt;4ug/dL: cường giáp hoặc ảnh hưởng của thuốc</translation>
    </message>
    <message>
        <source>升高常见于肾前性氮质血症、消化道出血、高蛋白饮食；降低常见于肝功能不全、低蛋白饮食</source>
        <translation>Tăng thường gặp khi tăng urê máu trước thận, xuất huyết tiêu hóa, ăn nhiều đạm; giảm thường gặp khi suy gan, ăn ít đạm</translation>
    </message>
    <message>
        <source>降低（低于27）常见于肾上腺皮质功能减退、尿路阻塞、严重胃肠道疾病</source>
        <translation>Giảm (dưới 27) thường gặp khi suy vỏ thượng thận, tắc đường tiết niệu, bệnh tiêu hóa nặng</translation>
    </message>
    <message>
        <source>升高常见于球蛋白减少；降低常见于白蛋白减少或球蛋白增多，如慢性炎症、猫传染性腹膜炎</source>
        <translation>Tăng thường gặp khi globulin giảm; giảm thường gặp khi albumin giảm hoặc globulin tăng, như viêm mạn tính, viêm phúc mạc truyền nhiễm ở mèo</translation>
    </message>
    <message>
        <source>升高常见于心脑血管疾病、肾功能不全、维生素B12或叶酸缺乏</source>
        <translation>Tăng thường gặp khi bệnh tim mạch và mạch máu não, suy thận, thiếu vitamin B12 hoặc folate</translation>
    </message>
    <message>
        <source>延长：内源性凝血因子缺乏、血友病、弥散性血管内凝血、抗凝剂影响；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Kéo dài: thiếu yếu tố đông máu nội sinh, bệnh máu khó đông, đông máu nội mạch lan tỏa, ảnh hưởng của thuốc chống đông;
Rút ngắn: tình trạng tăng đông, xu hướng huyết khối</translation>
    </message>
    <message>
        <source>延长：纤维蛋白原减少或异常、肝素等抗凝物质存在；
缩短：高纤维蛋白原状态</source>
        <translation>Kéo dài: fibrinogen giảm hoặc bất thường, có heparin hoặc chất chống đông khác;
Rút ngắn: tăng fibrinogen máu</translation>
    </message>
    <message>
        <source>延长：外源性凝血因子缺乏、肝功能不全、维生素K缺乏、灭鼠药中毒；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Kéo dài: thiếu yếu tố đông máu ngoại sinh, suy gan, thiếu vitamin K, ngộ độc thuốc diệt chuột;
Rút ngắn: tình trạng tăng đông, xu hướng huyết khối</translation>
    </message>
    <message>
        <source>升高：炎症、感染、组织损伤、妊娠；
降低：弥散性血管内凝血、严重肝病、大量失血</source>
        <translation>Tăng: viêm, nhiễm trùng, tổn thương mô, mang thai;
Giảm: đông máu nội mạch lan tỏa, bệnh gan nặng, mất máu nhiều</translation>
    </message>
    <message>
        <source>（1）＜900pmol/L：心脏疾病可能性低;
（2）900-1800pmol/L：疑似 建议进一步心脏检查;
（3）＞1800pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;900pmol/L: khả năng thấp bệnh tim;
(2) 900-1800pmol/L: nghi ngờ, nên kiểm tra tim thêm;
(3) &gt;1800pmol/L: dương tính, khả năng cao bệnh tim</translation>
    </message>
    <message>
        <source>（1）＜100pmol/L：心脏疾病可能性低;
（2）100-270pmol/L：疑似 建议进一步心脏检查;
（3）＞270pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;100pmol/L: khả năng thấp bệnh tim;
(2) 100-270pmol/L: nghi ngờ, nên kiểm tra tim thêm;
(3) &gt;270pmol/L: dương tính, khả năng cao bệnh tim</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：肾上腺皮质功能减退可能;
（2）1-6ug/dL：正常;
（3）＞6ug/dL：应激或肾上腺皮质功能亢进可能（建议功能试验确认）</source>
        <translation>(1) &lt;1ug/dL: có thể suy vỏ thượng thận;
(2) 1-6ug/dL: bình thường;
(3) &gt;6ug/dL: có thể do stress hoặc cường vỏ thượng thận (nên làm test chức năng để xác nhận)</translation>
    </message>
    <message>
        <source>（1）＜14ug/dL：阴性 (-);
（2）14-20ug/dL：疑似 疑似肾脏异常（建议进一步检查）;
（3）＞20ug/dL：阳性  患肾脏疾病可能性高;</source>
        <translation>(1) &lt;14ug/dL: âm tính (-);
(2) 14-20ug/dL: nghi ngờ bất thường thận (nên kiểm tra thêm);
(3) &gt;20ug/dL: dương tính, khả năng cao bệnh thận;</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫白血病病毒抗原;
（2）阳性 (+)：检出猫白血病病毒抗原，提示感染（建议复查确认）</source>
        <translation>(1) Âm tính (-): không phát hiện kháng nguyên virus bạch cầu ở mèo;
(2) Dương tính (+): phát hiện kháng nguyên virus bạch cầu ở mèo, gợi ý nhiễm bệnh (nên kiểm tra lại để xác nhận)</translation>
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
        <translation>Tiếng Anh</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Tiếng Trung</translation>
    </message>
</context>
<context>
    <name>RRSelectAgeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>幼  年</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>成  年</source>
        <translation>Trưởng thành</translation>
    </message>
</context>
<context>
    <name>RRSelectVarietyDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>出厂参考范围数据仅供参考，请依据具体使用场景调整和建立适合的参考范围。</source>
        <translation>Khoảng tham chiếu xuất xưởng chỉ để tham khảo, vui lòng điều chỉnh và thiết lập khoảng phù hợp với thực tế sử dụng.</translation>
    </message>
</context>
<context>
    <name>RRSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Đang lưu</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Lưu thất bại</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>生化检测查询</source>
        <translation>Kết quả sinh hóa</translation>
    </message>
    <message>
        <source>生化质控查询</source>
        <translation>QC sinh hóa</translation>
    </message>
    <message>
        <source>免疫检测查询</source>
        <translation>Kết quả miễn dịch</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Tải lên qua cáp</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Tải lên đám mây</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>Tải lên TCP</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>Mạng LAN</translation>
    </message>
    <message>
        <source>报错查询</source>
        <translation>Nhật ký lỗi</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Đang tải lên</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Chưa kết nối cáp dữ liệu!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Tải lên hoàn tất!</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Chưa kết nối tới mạng đích!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Chưa kết nối tới mạng đích!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Chưa đồng ý Chính sách bảo mật thì không thể tải kết quả lên máy chủ. Đồng ý Chính sách bảo mật?</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Vui lòng cấu hình mạng ở trang kết nối</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tải lên quá thời gian!</translation>
    </message>
</context>
<context>
    <name>ResultOutputDialog</name>
    <message>
        <source>雄性</source>
        <translation>Đực</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Cái</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Triệt sản</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>T</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>天</source>
        <translation>N</translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>Vàng da</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Tan máu</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Mỡ máu</translation>
    </message>
    <message>
        <source>      &#x3000;        演示用检测结果</source>
        <translation>          KẾT QUẢ TRÌNH DIỄN</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       PHIẾU KẾT QUẢ SINH HÓA</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Loài: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Tên thú: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Chủ nuôi: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Mã hồ sơ: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Giới tính: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Tuổi: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Loại mẫu: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Lô đĩa: %1</translation>
    </message>
    <message>
        <source>检验项目       检验结果  提示  参考范围   单位
</source>
        <translation>Xét nghiệm     Kết quả   Cờ    Tham chiếu Đơn vị
</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Thời gian báo cáo: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Người XN: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Người duyệt: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Kết quả chỉ có giá trị với mẫu này</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Lô thẻ: %1</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Xét nghiệm: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Kết quả: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Nhận định: %1</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Giải thích kết quả %1</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Nhiễm trùng nhẹ</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Nhiễm trùng vừa</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Nhiễm trùng nặng</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Theo dõi</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Giai đoạn viêm</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Nhiễm trùng nghiêm trọng</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Âm tính</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Kháng thể thấp</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Kháng thể trung bình</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Kháng thể cao</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Dương tính yếu</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Dương tính</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Dương tính mạnh</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Cao hơn</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>Giai đoạn nghỉ</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>Tiền động dục</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>Động dục</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>Sau động dục</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Bình thường thấp</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Nghi ngờ</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP bình thường</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Nghi rối loạn chức năng tim, nên kiểm tra thêm</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Nên kiểm tra thêm chức năng tim</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Rối loạn chức năng vỏ thượng thận, đánh giá cùng xét nghiệm khác</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Rối loạn chức năng vỏ thượng thận, đánh giá cùng triệu chứng và kết quả khác</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Nghi bất thường thận (nên kiểm tra thêm)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Khả năng cao bệnh thận</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Nguy cơ nhiễm trùng cao (cần kiểm tra thêm)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>输 出</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>演示用检测结果</source>
        <translation>Kết quả xét nghiệm trình diễn</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Chỉ số</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Cờ</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>T.chiếu</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Giờ: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Xét nghiệm</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Nhận định</translation>
    </message>
    <message>
        <source>故障码: %1</source>
        <translation>Mã lỗi: %1</translation>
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
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>Mã hồ sơ</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Không có hồ sơ!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>lỗi</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>đạt</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Máu toàn phần</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Huyết thanh</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Huyết tương</translation>
    </message>
</context>
<context>
    <name>SelectCommonTypeDialog</name>
    <message>
        <source>返回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>确认删除常用种类</source>
        <translation>Xác nhận xóa loài thường dùng</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>没有常用种类！</source>
        <translation>Không có loài thường dùng!</translation>
    </message>
</context>
<context>
    <name>SelectControlTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>血清基质质控</source>
        <translation>Nền huyết thanh</translation>
    </message>
    <message>
        <source>非血清基质质控</source>
        <translation>Không nền huyết thanh</translation>
    </message>
</context>
<context>
    <name>SelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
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
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Không có hồ sơ!</translation>
    </message>
</context>
<context>
    <name>SelectPatienttypeDialog</name>
    <message>
        <source>同一宠物</source>
        <translation>Cùng thú cưng</translation>
    </message>
    <message>
        <source>其他宠物</source>
        <translation>Thú cưng khác</translation>
    </message>
</context>
<context>
    <name>SelectSexDialog</name>
    <message>
        <source>雄  性</source>
        <translation>Đực</translation>
    </message>
    <message>
        <source>雌  性</source>
        <translation>Cái</translation>
    </message>
    <message>
        <source>中  性</source>
        <translation>Triệt sản</translation>
    </message>
    <message>
        <source>未  知</source>
        <translation>Không rõ</translation>
    </message>
</context>
<context>
    <name>SelectSpeciesDialog</name>
    <message>
        <source>取 消 检 测</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
</context>
<context>
    <name>SelectSwatchTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Huyết tương</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Huyết thanh</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Máu toàn phần</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Máu toàn phần</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Huyết thanh</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Huyết tương</translation>
    </message>
</context>
<context>
    <name>SelectTestModeDialog</name>
    <message>
        <source>标准检测</source>
        <translation>Xét nghiệm chuẩn</translation>
    </message>
    <message>
        <source>快速检测</source>
        <translation>Xét nghiệm nhanh</translation>
    </message>
</context>
<context>
    <name>SelectTestsDialog</name>
    <message>
        <source>下 一 步</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>请任意选择两个项目:</source>
        <translation>Chọn bất kỳ hai chỉ số:</translation>
    </message>
    <message>
        <source>请任意选择三个项目:</source>
        <translation>Chọn bất kỳ ba chỉ số:</translation>
    </message>
    <message>
        <source>确定检测%1 %2</source>
        <translation>Xét nghiệm %1 %2?</translation>
    </message>
    <message>
        <source>确定检测%1 %2 %3</source>
        <translation>Xét nghiệm %1 %2 %3?</translation>
    </message>
    <message>
        <source>请选择两个项目!</source>
        <translation>Vui lòng chọn hai chỉ số!</translation>
    </message>
    <message>
        <source>请选择三个项目!</source>
        <translation>Vui lòng chọn ba chỉ số!</translation>
    </message>
</context>
<context>
    <name>ServiceContact</name>
    <message>
        <source>请联系当地经销商</source>
        <translation>Vui lòng liên hệ đại lý địa phương</translation>
    </message>
    <message>
        <source>或%1</source>
        <translation>hoặc %1</translation>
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
        <translation>*Phòng khám:</translation>
    </message>
    <message>
        <source>*手机号：</source>
        <translation>*Điện thoại:</translation>
    </message>
    <message>
        <source>*经销商公司名：</source>
        <translation>*Đại lý:</translation>
    </message>
    <message>
        <source>提 交</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>请准确填写经销商公司名称，无经销商请填写“无”</source>
        <translation>Vui lòng ghi chính xác tên công ty đại lý, nếu không có đại lý hãy ghi &quot;Không&quot;</translation>
    </message>
    <message>
        <source>请确认信息无误，以便货物正确送达</source>
        <translation>Vui lòng kiểm tra thông tin để hàng được giao đúng</translation>
    </message>
    <message>
        <source>请输入信息！</source>
        <translation>Vui lòng nhập thông tin!</translation>
    </message>
</context>
<context>
    <name>SetDebugDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
</context>
<context>
    <name>SettingUserInfoDialog</name>
    <message>
        <source>开启权限管理</source>
        <translation>Bật phân quyền</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>编辑账户</source>
        <translation>Sửa tài khoản</translation>
    </message>
    <message>
        <source>开启“账户管理”将开启设备登录权限功能，确认开启？</source>
        <translation>Bật &quot;Quản lý tài khoản&quot; sẽ yêu cầu đăng nhập trên thiết bị. Xác nhận bật?</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Lưu thất bại, vui lòng kiểm tra và thử lại!</translation>
    </message>
    <message>
        <source>开启成功，重启后生效</source>
        <translation>Đã bật, có hiệu lực sau khi khởi động lại</translation>
    </message>
    <message>
        <source>关闭成功，重启后生效</source>
        <translation>Đã tắt, có hiệu lực sau khi khởi động lại</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Nhập mật khẩu quản trị</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Sai mật khẩu</translation>
    </message>
</context>
<context>
    <name>ShowLongPictureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Quyền</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <source>普通用户</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>请选择有效数据后重试！</source>
        <translation>Vui lòng chọn dữ liệu hợp lệ rồi thử lại!</translation>
    </message>
    <message>
        <source>确认删除当前行</source>
        <translation>Xác nhận xóa dòng đang chọn?</translation>
    </message>
</context>
<context>
    <name>ShutDownDialog</name>
    <message>
        <source>请关闭电源</source>
        <translation>Vui lòng tắt nguồn</translation>
    </message>
</context>
<context>
    <name>SingleUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>SoundSetDialog</name>
    <message>
        <source>静音</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Âm báo</translation>
    </message>
</context>
<context>
    <name>SpecialUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>SpeciesAddDialog</name>
    <message>
        <source>猫</source>
        <translation>Mèo</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Chó</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Ngựa</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Bò sữa</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Bò</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Thỏ</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Voi</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Dê</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Khỉ</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Cừu</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Lợn</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Chuột cống</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Chuột nhắt</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>请输入新增种类名称</source>
        <translation>Vui lòng nhập tên loài mới</translation>
    </message>
    <message>
        <source>已有&apos;%1&apos;种类</source>
        <translation>Đã có loài &apos;%1&apos;</translation>
    </message>
    <message>
        <source>请输入新增种类:</source>
        <translation>Nhập loài mới:</translation>
    </message>
</context>
<context>
    <name>SpeciesDelDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>只有一种种类，不能删除</source>
        <translation>Chỉ có một loài, không thể xóa</translation>
    </message>
    <message>
        <source>确定删除&apos;%1&apos;种类</source>
        <translation>Xác nhận xóa loài &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>SpeciesSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>增加种类</source>
        <translation>Thêm loài</translation>
    </message>
    <message>
        <source>删除种类</source>
        <translation>Xóa loài</translation>
    </message>
    <message>
        <source>恢复出厂值</source>
        <translation>Khôi phục gốc</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Khoảng tham chiếu</translation>
    </message>
    <message>
        <source>常用种类</source>
        <translation>Loài thường dùng</translation>
    </message>
    <message>
        <source>恢复出厂设置将重置所有种类</source>
        <translation>Khôi phục cài đặt gốc sẽ đặt lại mọi loài</translation>
    </message>
    <message>
        <source>恢复中</source>
        <translation>Đang khôi phục</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Khôi phục thành công</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Khôi phục thất bại</translation>
    </message>
</context>
<context>
    <name>SqliteInterface</name>
    <message>
        <source>演示盘片</source>
        <translation>Đĩa trình diễn</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Bảng trước gây mê</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Bảng cấp cứu</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Bảng kiểm tra sức khỏe</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Điện giải</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Bảng gan thận</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Bảng gan</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Bảng thận</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Bảng trước gây mê Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Bảng kiểm tra lại (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Bảng động vật lớn</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Bảng amoniac</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Bảng chim và bò sát</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>Bảng GLU, lipid và HCY</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Bảng viêm tụy</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Bảng khí máu</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Bảng tiểu đường</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Bảng thận</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>Bảng ngựa</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Điện giải (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Bảng kiểm tra sức khỏe Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>Bảng acid mật</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Bảng tổng quát (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Bảng tổng quát (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Bảng viêm chó</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Bảng đông máu (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Bảng viêm mèo</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Bảng viêm</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Bảng tổng quát (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Bảng tổng quát (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Bảng cấp cứu (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Bảng gan (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Bảng thận (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Trước gây mê Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Bảng ngựa (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Điện giải (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Bảng tổng quát (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Sức khỏe Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Sức khỏe (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Bảng tiểu đường (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Chim và bò sát (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Động vật lớn (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Viêm chó (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Viêm mèo (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Bảng đông máu (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Gan thận (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Bảng viêm (6+2)</translation>
    </message>
    <message>
        <source>大综合检查盘片(25+7)</source>
        <translation>Bảng tổng quát lớn (25+7)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Sức khỏe (13+4)</translation>
    </message>
    <message>
        <source>手术前检测盘片(7+3)</source>
        <translation>Trước gây mê (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Trước gây mê Plus (9+2)</translation>
    </message>
</context>
<context>
    <name>StartupFault</name>
    <message>
        <source>故障码：%1</source>
        <translation>Mã lỗi: %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Vui lòng liên hệ đại lý địa phương</translation>
    </message>
    <message>
        <source>或</source>
        <translation>hoặc</translation>
    </message>
    <message>
        <source>温馨提示：</source>
        <translation>Lưu ý:</translation>
    </message>
    <message>
        <source>检测到当前环境温度低于15℃，建议在15℃以上使用仪器，以保证控制系统的正常工作。请点击是以继续操作。</source>
        <translation>Nhiệt độ môi trường dưới 15℃. Nên dùng máy ở trên 15℃ để hệ thống điều khiển hoạt động bình thường. Nhấn Có để tiếp tục.</translation>
    </message>
</context>
<context>
    <name>SystemSettingDialog</name>
    <message>
        <source>生化设备信息</source>
        <translation>Thông tin sinh hóa</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Ngày giờ</translation>
    </message>
    <message>
        <source>通  讯</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>声音设置</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>波特率设置</source>
        <translation>Tốc độ baud</translation>
    </message>
    <message>
        <source> 报告单 </source>
        <translation> Phiếu kết quả </translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Loại mẫu</translation>
    </message>
    <message>
        <source>恢复参数</source>
        <translation>Khôi phục tham số</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Cơ sở dữ liệu</translation>
    </message>
    <message>
        <source>操作设置</source>
        <translation>Thao tác</translation>
    </message>
    <message>
        <source>调  试</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Khôi phục gốc</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Phân quyền</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>Cài đặt LIS</translation>
    </message>
    <message>
        <source>定标修改</source>
        <translation>Sửa hiệu chuẩn</translation>
    </message>
    <message>
        <source>更新定标</source>
        <translation>Cập nhật hiệu chuẩn</translation>
    </message>
    <message>
        <source>触摸屏校准</source>
        <translation>Hiệu chuẩn cảm ứng</translation>
    </message>
    <message>
        <source>免疫设备信息</source>
        <translation>Thông tin miễn dịch</translation>
    </message>
    <message>
        <source>试剂价格</source>
        <translation>Giá thuốc thử</translation>
    </message>
    <message>
        <source>局域网设置</source>
        <translation>Cài đặt LAN</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>将恢复至出厂设置，是否恢复</source>
        <translation>Sẽ khôi phục cài đặt gốc. Khôi phục?</translation>
    </message>
    <message>
        <source>参数将恢复至出厂，是否恢复</source>
        <translation>Tham số sẽ về giá trị gốc. Khôi phục?</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Vui lòng cắm USB</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>Không tìm thấy tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Vui lòng chờ</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Không mở được tệp</translation>
    </message>
    <message>
        <source>文件解析失败</source>
        <translation>Không đọc được tệp</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Cập nhật thất bại</translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Cập nhật thành công</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Bắt đầu hiệu chuẩn màn hình?</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>电机转速异常</source>
        <translation>Tốc độ rotor bất thường</translation>
    </message>
    <message>
        <source>请关机重启仪器后，使用新盘片重新检测。</source>
        <translation>Vui lòng tắt máy rồi bật lại, sau đó xét nghiệm lại bằng đĩa mới.</translation>
    </message>
    <message>
        <source>光学窗口脏污</source>
        <translation>Cửa sổ quang học bị bẩn</translation>
    </message>
    <message>
        <source>软件运行异常</source>
        <translation>Phần mềm chạy bất thường</translation>
    </message>
    <message>
        <source>血样量不足，或微小凝块堵塞通道</source>
        <translation>Thiếu máu mẫu hoặc cục đông nhỏ làm tắc kênh</translation>
    </message>
    <message>
        <source>请确认加样量充足、样本无凝块后，使用新盘片重新检测。</source>
        <translation>Đảm bảo đủ mẫu và không có cục đông, sau đó xét nghiệm lại bằng đĩa mới.</translation>
    </message>
    <message>
        <source>样本与稀释液加反，或两者加样量不足</source>
        <translation>Mẫu và dung dịch pha loãng bị cho ngược, hoặc cả hai không đủ</translation>
    </message>
    <message>
        <source>请按说明书加入样本和稀释液后，使用新盘片重新检测。</source>
        <translation>Cho mẫu và dung dịch pha loãng theo hướng dẫn, sau đó xét nghiệm lại bằng đĩa mới.</translation>
    </message>
    <message>
        <source>稀释液量不足</source>
        <translation>Thiếu dung dịch pha loãng</translation>
    </message>
    <message>
        <source>请加入足量稀释液后，使用新盘片重新检测。</source>
        <translation>Cho đủ dung dịch pha loãng, sau đó xét nghiệm lại bằng đĩa mới.</translation>
    </message>
    <message>
        <source>盘片异常</source>
        <translation>Đĩa bất thường</translation>
    </message>
    <message>
        <source>样本严重溶血</source>
        <translation>Mẫu tan máu nặng</translation>
    </message>
    <message>
        <source>请重新采集样本后，使用新盘片重新检测。</source>
        <translation>Lấy mẫu mới, sau đó xét nghiệm lại bằng đĩa mới.</translation>
    </message>
    <message>
        <source>光源故障</source>
        <translation>Lỗi nguồn sáng</translation>
    </message>
    <message>
        <source>样本严重脂血</source>
        <translation>Mẫu mỡ máu nặng</translation>
    </message>
    <message>
        <source>样本凝集或红细胞压积过高，堵塞通道</source>
        <translation>Mẫu đông hoặc hematocrit quá cao làm tắc kênh</translation>
    </message>
    <message>
        <source>请重新采集抗凝样本，或离心后取血浆，使用新盘片重新检测。</source>
        <translation>Lấy lại mẫu có chống đông, hoặc ly tâm lấy huyết tương, sau đó xét nghiệm lại bằng đĩa mới.</translation>
    </message>
    <message>
        <source>盘片异常，疑似运输或储存温度超出2-8℃</source>
        <translation>Đĩa bất thường, nghi vận chuyển hoặc bảo quản ngoài 2-8 °C</translation>
    </message>
    <message>
        <source>请使用2-8℃储存的新盘片重新检测。</source>
        <translation>Vui lòng xét nghiệm lại bằng đĩa mới bảo quản ở 2-8 °C.</translation>
    </message>
    <message>
        <source>稀释液过多</source>
        <translation>Thừa dung dịch pha loãng</translation>
    </message>
    <message>
        <source>请按说明书加入定量稀释液后，使用新盘片重新检测。</source>
        <translation>Cho đúng lượng dung dịch pha loãng theo hướng dẫn, sau đó xét nghiệm lại bằng đĩa mới.</translation>
    </message>
    <message>
        <source>样本异常，干扰氨测试</source>
        <translation>Mẫu bất thường, gây nhiễu xét nghiệm amoniac</translation>
    </message>
    <message>
        <source>全盘数值异常，疑似样本稀释超过1:1</source>
        <translation>Giá trị toàn đĩa bất thường, nghi mẫu pha loãng quá 1:1</translation>
    </message>
    <message>
        <source>请使用未经稀释的样本，以新盘片重新检测。</source>
        <translation>Vui lòng dùng mẫu không pha loãng và xét nghiệm lại bằng đĩa mới.</translation>
    </message>
    <message>
        <source>软件异常</source>
        <translation>Lỗi phần mềm</translation>
    </message>
    <message>
        <source>检测数据异常</source>
        <translation>Dữ liệu xét nghiệm bất thường</translation>
    </message>
    <message>
        <source>温度异常</source>
        <translation>Nhiệt độ bất thường</translation>
    </message>
    <message>
        <source>请在15℃以上的环境中使用仪器，待温度稳定后使用新盘片重新检测。</source>
        <translation>Vui lòng dùng máy ở môi trường trên 15 °C, khi nhiệt độ ổn định thì xét nghiệm lại bằng đĩa mới.</translation>
    </message>
    <message>
        <source>未检测到盘片</source>
        <translation>Không phát hiện đĩa</translation>
    </message>
    <message>
        <source>请放入盘片后重新检测。</source>
        <translation>Vui lòng đặt đĩa vào rồi xét nghiệm lại.</translation>
    </message>
    <message>
        <source>检测异常中止</source>
        <translation>Xét nghiệm dừng bất thường</translation>
    </message>
    <message>
        <source>检测已取消</source>
        <translation>Đã hủy xét nghiệm</translation>
    </message>
    <message>
        <source>本次检测已取消，已使用的盘片不能再次检测。</source>
        <translation>Xét nghiệm này đã bị hủy, đĩa đã dùng không thể xét nghiệm lại.</translation>
    </message>
    <message>
        <source>每月保养提醒</source>
        <translation>Nhắc bảo dưỡng hằng tháng</translation>
    </message>
    <message>
        <source>请用清洁海绵擦拭光学窗口和仓门，以保证检测结果准确。</source>
        <translation>Vui lòng lau cửa sổ quang học và khay bằng mút vệ sinh để đảm bảo kết quả chính xác.</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Lưu ý</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Mã lỗi: %1</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测。</source>
        <translation>Vui lòng xét nghiệm lại bằng đĩa mới.</translation>
    </message>
    <message>
        <source>故障重复出现，请联系售后服务。</source>
        <translation>Lỗi lặp lại, vui lòng liên hệ bộ phận dịch vụ.</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Xét nghiệm thất bại</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测，如故障仍然出现，请联系售后服务。</source>
        <translation>Vui lòng xét nghiệm lại bằng đĩa mới. Nếu lỗi vẫn xuất hiện, hãy liên hệ bộ phận dịch vụ.</translation>
    </message>
    <message>
        <source>请联系售后服务。</source>
        <translation>Vui lòng liên hệ bộ phận dịch vụ.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Có</translation>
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
        <translation>Hiệu chuẩn cảm ứng</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>触摸存在偏移，请重新校准！</source>
        <translation>Cảm ứng bị lệch, vui lòng hiệu chuẩn lại!</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Bắt đầu hiệu chuẩn màn hình?</translation>
    </message>
</context>
<context>
    <name>TsCalibrateDialog</name>
    <message>
        <source>请等待......</source>
        <translation>Vui lòng chờ......</translation>
    </message>
    <message>
        <source>放开后继续</source>
        <translation>Thả tay để tiếp tục</translation>
    </message>
    <message>
        <source>校准失败，请重新点取红色方块</source>
        <translation>Hiệu chuẩn thất bại, hãy chạm lại ô vuông đỏ</translation>
    </message>
    <message>
        <source>点取红色方块</source>
        <translation>Chạm vào ô vuông đỏ</translation>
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
        <translation>Quay lại</translation>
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
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>UnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>所有项目</source>
        <translation>Tất cả chỉ số</translation>
    </message>
    <message>
        <source>特殊项目</source>
        <translation>Chỉ số đặc biệt</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>数据线</source>
        <translation>Cáp</translation>
    </message>
    <message>
        <source>网  络</source>
        <translation>Đám mây</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>LIS</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>Mạng LAN</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Tải lên hoàn tất!</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Chưa kết nối cáp dữ liệu!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Vui lòng cấu hình mạng ở trang kết nối</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Chưa kết nối tới mạng đích!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tải lên quá thời gian!</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>请输入1~10位字符</source>
        <translation>Nhập 1~10 ký tự</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>Nhập 1~10 chữ số</translation>
    </message>
    <message>
        <source>管理员账户</source>
        <translation>Tài khoản quản trị</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Xác nhận mật khẩu</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>Tài khoản không được để trống, vui lòng kiểm tra và thử lại!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>Mật khẩu không được để trống, vui lòng kiểm tra và thử lại!</translation>
    </message>
    <message>
        <source>两次输入的密码不一致，请确认后重试！</source>
        <translation>Hai mật khẩu không khớp, vui lòng kiểm tra và thử lại!</translation>
    </message>
    <message>
        <source>该账户已存在，请确认后重试！</source>
        <translation>Tài khoản đã tồn tại, vui lòng kiểm tra và thử lại!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Lưu thất bại, vui lòng kiểm tra và thử lại!</translation>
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
        <translation>Đổi mật khẩu</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>1~10 chữ số</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>Tài khoản không được để trống, vui lòng kiểm tra!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>Mật khẩu không được để trống, vui lòng kiểm tra!</translation>
    </message>
    <message>
        <source>账户和密码不匹配，请确认后重试！</source>
        <translation>Tài khoản và mật khẩu không khớp, vui lòng kiểm tra!</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Nhập mật khẩu quản trị</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Sai mật khẩu</translation>
    </message>
</context>
<context>
    <name>VXLWiFiButton</name>
    <message>
        <source>已连接</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Chờ</translation>
    </message>
    <message>
        <source>安全</source>
        <translation>Bảo mật</translation>
    </message>
    <message>
        <source>开放</source>
        <translation>Mở</translation>
    </message>
</context>
<context>
    <name>VX_HttpServerModule</name>
    <message>
        <source>血清</source>
        <translation>Huyết thanh</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Huyết tương</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Máu toàn phần</translation>
    </message>
</context>
<context>
    <name>WiFiConfigureDialog</name>
    <message>
        <source>没有连接网络</source>
        <translation>Chưa kết nối mạng</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>搜 索</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Vui lòng chờ</translation>
    </message>
    <message>
        <source>密码错误!请重新连接!</source>
        <translation>Sai mật khẩu! Vui lòng kết nối lại!</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Đã kết nối tới máy chủ</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Đã mất kết nối mạng</translation>
    </message>
    <message>
        <source>未搜索到无线网络</source>
        <translation>Không tìm thấy mạng Wi-Fi</translation>
    </message>
</context>
<context>
    <name>WiFiPasswordDialog</name>
    <message>
        <source>删除网络</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Vui lòng nhập mật khẩu</translation>
    </message>
</context>
<context>
    <name>myMessageBox</name>
    <message>
        <source>是</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Trang sau</translation>
    </message>
</context>
<context>
    <name>myMessageBoxtwo</name>
    <message>
        <source>是</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>netlisDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Kết nối</translation>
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
        <translation>IP thiết bị:</translation>
    </message>
    <message>
        <source>目标IP:</source>
        <translation>IP đích:</translation>
    </message>
    <message>
        <source>目标端口号:</source>
        <translation>Cổng đích:</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>Tự lấy IP</translation>
    </message>
    <message>
        <source>请稍候</source>
        <translation>Vui lòng chờ</translation>
    </message>
    <message>
        <source>设备未检测到可用IP</source>
        <translation>Thiết bị không tìm thấy IP khả dụng</translation>
    </message>
    <message>
        <source>请输入端口号!</source>
        <translation>Vui lòng nhập số cổng!</translation>
    </message>
    <message>
        <source>请输入目标IP地址!</source>
        <translation>Vui lòng nhập địa chỉ IP đích!</translation>
    </message>
    <message>
        <source>设备IP格式不正确!</source>
        <translation>Định dạng IP thiết bị không đúng!</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Vui lòng chờ</translation>
    </message>
    <message>
        <source>成功连接至目标地址！</source>
        <translation>Đã kết nối tới địa chỉ đích!</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>未连接至目标地址！ </source>
        <translation>Chưa kết nối tới địa chỉ đích! </translation>
    </message>
    <message>
        <source>有线网络已关闭：无线网络已连接</source>
        <translation>Cổng có dây đã tắt: mạng qua Wi-Fi</translation>
    </message>
</context>
<context>
    <name>netsetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Quay lại</translation>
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
        <translation>Tải lên hoàn tất!</translation>
    </message>
</context>
<context>
    <name>queryDialog</name>
    <message>
        <source>病  历  号：</source>
        <translation>Mã hồ sơ:</translation>
    </message>
</context>
<context>
    <name>testLanguageCustomDialog</name>
    <message>
        <source>英文</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Tiếng Trung</translation>
    </message>
</context>
<context>
    <name>updateInterface</name>
    <message>
        <source>更新说明</source>
        <translation>Thông tin cập nhật</translation>
    </message>
</context>
</TS>
