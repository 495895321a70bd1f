<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>A4Page</name>
    <message>
        <source>打印中</source>
        <translation>Yazdırılıyor</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>英式单位</source>
        <translation>Geleneksel birimler</translation>
    </message>
    <message>
        <source>国际单位</source>
        <translation>SI birimleri</translation>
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
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>BunSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>系数:</source>
        <translation>Katsayı:</translation>
    </message>
    <message>
        <source>系数无效，请重新输入</source>
        <translation>Geçersiz katsayı, yeniden girin</translation>
    </message>
    <message>
        <source>如果修改定标系数</source>
        <translation>Kalibrasyon katsayıları değiştirilirse</translation>
    </message>
    <message>
        <source>需要重新做质控检测</source>
        <translation>KK testleri yeniden yapılmalıdır</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kayıt başarısız</translation>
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
        <translation>Test iptal ediliyor, lütfen bekleyin</translation>
    </message>
</context>
<context>
    <name>CheckCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Test sayfası yazdır</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Klinik adı</translation>
    </message>
    <message>
        <source>种类设置</source>
        <translation>Türler</translation>
    </message>
    <message>
        <source>单  位</source>
        <translation>Birimler</translation>
    </message>
    <message>
        <source>项目语言</source>
        <translation>Test dili</translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Yazdırılıyor</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Harici yazıcı bulunamadı</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Yazıcı kablosunu yeniden takın</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Kağıt bitti, rulo kağıdı değiştirin</translation>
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
        <translation>İptal</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Test ediliyor</translation>
    </message>
    <message>
        <source>是否提交补盘申请？</source>
        <translation>Yedek disk talep edilsin mi?</translation>
    </message>
    <message>
        <source>提交中</source>
        <translation>Gönderiliyor</translation>
    </message>
    <message>
        <source>提交成功！</source>
        <translation>Gönderildi!</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Test iptal edilsin mi? Disk kullanılamaz hale gelir!</translation>
    </message>
    <message>
        <source>请联系当地经销商申请补盘。</source>
        <translation>Yedek disk için yerel bayinize başvurun.</translation>
    </message>
    <message>
        <source>请联系</source>
        <translation>Lütfen </translation>
    </message>
    <message>
        <source>或当地经销商申请补盘。</source>
        <translation> veya yerel bayinizle yedek disk için iletişime geçin.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>Cihaz çevrimdışı ve gönderemiyor. Yedek disk için yerel bayinize başvurun ve bir dahaki sefere gönderebilmek için [Ayarlar]-[İletişim] bölümünden bağlanın.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系%1或当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>Cihaz çevrimdışı ve gönderemiyor. Yedek disk için %1 veya yerel bayinize başvurun ve bir dahaki sefere gönderebilmek için [Ayarlar]-[İletişim] bölümünden bağlanın.</translation>
    </message>
    <message>
        <source>未提交成功，请联系当地经销商申请补盘。</source>
        <translation>Gönderilemedi. Yedek disk için yerel bayinize başvurun.</translation>
    </message>
    <message>
        <source>未提交成功，请联系</source>
        <translation>Gönderilemedi. Lütfen iletişime geçin: </translation>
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
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>İçeri al</translation>
    </message>
    <message>
        <source>宠物种类:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>宠物昵称:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>病历号:</source>
        <translation>No:</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Numune:</translation>
    </message>
    <message>
        <source>宠物性别:</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>宠物年龄:</source>
        <translation>Yaş:</translation>
    </message>
    <message>
        <source>检测时间:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>样本状态:</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>↑↓</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. aralığı</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Hata kodu: %1</translation>
    </message>
    <message>
        <source>备注：样本混匀不充分，结果仅供参考</source>
        <translation>Not: numune yeterince karışmadı; sonuçlar yalnızca bilgi amaçlıdır</translation>
    </message>
    <message>
        <source>备注：检测过程中温度异常，结果仅供参考</source>
        <translation>Not: test sırasında anormal sıcaklık; sonuçlar yalnızca bilgi amaçlıdır</translation>
    </message>
    <message>
        <source>样本是否使用EDTA抗凝管采集？</source>
        <translation>Numune EDTA tüpüne mi alındı?</translation>
    </message>
    <message>
        <source>备注：EDTA抗凝样本，结果仅供参考</source>
        <translation>Not: EDTA numunesi; sonuçlar yalnızca bilgi amaçlıdır</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Lütfen diski çıkarın</translation>
    </message>
</context>
<context>
    <name>ChkTypeSelectDialog</name>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Anestezi öncesi (7+3)</translation>
    </message>
    <message>
        <source>电解质内部检测盘片</source>
        <translation>Dahili elektrolit diski</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Kayıt bulunamadı!</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>导  出</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>删  除</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Lütfen USB bellek takın</translation>
    </message>
    <message>
        <source>文件已经存在，是否替换现有文件</source>
        <translation>Dosya zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kayıt başarısız</translation>
    </message>
    <message>
        <source>确定删除?</source>
        <translation>Silinsin mi?</translation>
    </message>
    <message>
        <source>删除后无法恢复</source>
        <translation>Bu işlem geri alınamaz</translation>
    </message>
    <message>
        <source>设备将会重启</source>
        <translation>Cihaz yeniden başlatılacak</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Silme başarısız</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Silindi</translation>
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
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Ara</translation>
    </message>
</context>
<context>
    <name>DateTimeSelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Başlangıç</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>自动同步</source>
        <translation>Otomatik eşitle</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Saat:</translation>
    </message>
    <message>
        <source>时</source>
        <translation>sa</translation>
    </message>
    <message>
        <source>分</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>sn</translation>
    </message>
    <message>
        <source>系统日期及时间异常，请调整至当前日期、时间。</source>
        <translation>Sistem tarihi ve saati yanlış. Lütfen güncel tarih ve saati ayarlayın.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Kaydedildi!</translation>
    </message>
</context>
<context>
    <name>DebugAgingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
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
        <translation>Tamam</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>软件版本:</source>
        <translation>Yazılım:</translation>
    </message>
    <message>
        <source>硬件版本1:</source>
        <translation>Donanım 1:</translation>
    </message>
    <message>
        <source>硬件版本2:</source>
        <translation>Donanım 2:</translation>
    </message>
    <message>
        <source>服务器上次同步时间:%1</source>
        <translation>Son sunucu eşitlemesi: %1</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>Cihaz no:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Ağı iletişim sayfasından ayarlayın</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>Güncelleme dosyası henüz tam inmedi. Lütfen daha sonra güncelleyin.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>Zaten en son sürüm!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Ağ bağlantısı kesildi. Lütfen yeniden bağlanın.</translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>Yeni sürüm bulundu, lütfen güncelleyin</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Güncelleme başarılı!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Güncelleme başarısız!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Gizlilik politikası kabul edilmeden sonuçlar sunucuya yüklenemez. Kabul ediyor musunuz?</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Sıkıştırılıyor</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Yükleme başarısız!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Yükleme başarılı!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Yükleme zaman aşımı!</translation>
    </message>
</context>
<context>
    <name>DialogRebootTip</name>
    <message>
        <source>取 消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>您已开机超过24小时,设备将在倒计时结束后自动重启。如不想重启，请及时点击取消</source>
        <translation>Cihaz 24 saatten uzun süredir açık ve geri sayım bitince yeniden başlayacak. Bunu önlemek için İptal&apos;e dokunun.</translation>
    </message>
    <message>
        <source>倒计时:%1</source>
        <translation>Geri sayım: %1</translation>
    </message>
</context>
<context>
    <name>DiscCodeDialog</name>
    <message>
        <source>建议使用抗凝血浆、血清
溶血样本可能导致异常结果</source>
        <translation>Antikoagülanlı plazma veya serum önerilir
Hemolizli numuneler hatalı sonuç verebilir</translation>
    </message>
    <message>
        <source>建议使用肝素锂抗凝管采血
采血后立即检测
无需添加稀释液
请勿使用溶血样本</source>
        <translation>Lityum heparinli tüpe kan alın
Kan alındıktan hemen sonra test edin
Sulandırıcı gerekmez
Hemolizli numune kullanmayın</translation>
    </message>
    <message>
        <source>样本：请使用血浆或血清
样本加样量：100uL
样本制备完成后请立即检测</source>
        <translation>Numune: plazma veya serum
Numune hacmi: 100uL
Numune hazırlanınca hemen test edin</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>请扫描盘片信息</source>
        <translation>Lütfen disk kodunu okutun</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Hata kodu: 0212</translation>
    </message>
    <message>
        <source>盘片已过期,请更换盘片</source>
        <translation>Diskin süresi dolmuş. Lütfen başka disk kullanın.</translation>
    </message>
    <message>
        <source>当前软件版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成软件升级。</source>
        <translation>Yazılım güncel değil. Ayarlar → Cihaz bilgisi bölümünden güncelleyin.</translation>
    </message>
    <message>
        <source>演示二维码无法使用，请重新扫描</source>
        <translation>Demo kodu kullanılamaz. Lütfen yeniden okutun.</translation>
    </message>
    <message>
        <source>请扫描铝箔袋上二维码</source>
        <translation>Folyo poşetteki kodu okutun</translation>
    </message>
    <message>
        <source>盘片二维码已使用过,请勿重复扫描</source>
        <translation>Bu disk kodu zaten kullanıldı. Yeniden okutmayın.</translation>
    </message>
    <message>
        <source>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</source>
        <translation>Donanım 1 güncel değil. Ayarlar → Cihaz bilgisi bölümünden güncelleyin.</translation>
    </message>
    <message>
        <source>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</source>
        <translation>Donanım 2 güncel değil. Ayarlar → Cihaz bilgisi bölümünden güncelleyin.</translation>
    </message>
    <message>
        <source>首次使用“凝血四项检测盘片”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>İlk 4 testli koagülasyon diskinden önce cihazı ayar diski a ile talimatına göre ayarlayın.</translation>
    </message>
    <message>
        <source>首次使用“凝血检查盘片(4)”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>İlk koagülasyon diskinden (4) önce cihazı ayar diski a ile talimatına göre ayarlayın.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Kod geçersiz. Lütfen yeniden okutun.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;?</source>
        <translation>&quot;%1&quot; test edilsin mi?</translation>
    </message>
</context>
<context>
    <name>EnglishQuenorPinyin</name>
    <message>
        <source>确认</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Semboller</translation>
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
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>Dosya no</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Dişi</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Kısır</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>第 一 步</source>
        <translation>Adım 1</translation>
    </message>
    <message>
        <source>第 二 步</source>
        <translation>Adım 2</translation>
    </message>
    <message>
        <source>第 三 步</source>
        <translation>Adım 3</translation>
    </message>
</context>
<context>
    <name>ImmCardCheck</name>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Kart cihaz dışında 37 °C&apos;de 15 dakika inkübe edildi mi?
(Testin başarısız olmaması için bu süreye kesinlikle uyun.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Kart cihaz dışında 37 °C&apos;de 10 dakika inkübe edildi mi?
(Testin başarısız olmaması için bu süreye kesinlikle uyun.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Numune eklendikten sonra kart oda sıcaklığında 10 dakika inkübe edildi mi?
(Testin başarısız olmaması için bu süreye kesinlikle uyun.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Numune eklendikten sonra kart oda sıcaklığında 15 dakika inkübe edildi mi?
(Testin başarısız olmaması için bu süreye kesinlikle uyun.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测
再室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Işıktan korunarak sulandırıcı 5 dk inkübe edildi, numune eklendi,
ardından oda sıcaklığında 10 dakika inkübe edildi mi?
(Testin başarısız olmaması için bu süreye kesinlikle uyun.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外孵育%1分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Kart cihaz dışında %1 dakika inkübe edildi mi?
(Testin başarısız olmaması için bu süreye kesinlikle uyun.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Işıktan korunarak sulandırıcı numuneden önce 5 dk inkübe edildi mi?
(Testin başarısız olmaması için bu süreye kesinlikle uyun.)</translation>
    </message>
    <message>
        <source>犬C-反应蛋白</source>
        <translation>Köpek C-reaktif protein</translation>
    </message>
    <message>
        <source>猫血清淀粉样蛋白A</source>
        <translation>Kedi serum amiloid A</translation>
    </message>
    <message>
        <source>犬瘟热病毒抗体</source>
        <translation>Köpek distemper virüsü antikoru</translation>
    </message>
    <message>
        <source>犬细小病毒抗体</source>
        <translation>Köpek parvovirüs antikoru</translation>
    </message>
    <message>
        <source>猫瘟热病毒抗体</source>
        <translation>Kedi panlökopeni virüsü antikoru</translation>
    </message>
    <message>
        <source>猫疱疹病毒抗体</source>
        <translation>Kedi herpesvirüs antikoru</translation>
    </message>
    <message>
        <source>猫杯状病毒抗体</source>
        <translation>Kedi calicivirüs antikoru</translation>
    </message>
    <message>
        <source>犬细小病毒</source>
        <translation>Köpek parvovirüsü</translation>
    </message>
    <message>
        <source>犬瘟热病毒</source>
        <translation>Köpek distemper virüsü</translation>
    </message>
    <message>
        <source>犬冠状病毒</source>
        <translation>Köpek koronavirüsü</translation>
    </message>
    <message>
        <source>犬孕酮</source>
        <translation>Köpek progesteronu</translation>
    </message>
    <message>
        <source>猫胰腺特异性脂肪酶</source>
        <translation>Kedi pankreasa özgü lipaz</translation>
    </message>
    <message>
        <source>犬胰腺特异性脂肪酶</source>
        <translation>Köpek pankreasa özgü lipaz</translation>
    </message>
    <message>
        <source>猫冠状病毒</source>
        <translation>Kedi koronavirüsü</translation>
    </message>
    <message>
        <source>猫疱疹病毒</source>
        <translation>Kedi herpesvirüsü</translation>
    </message>
    <message>
        <source>猫瘟热病毒</source>
        <translation>Kedi panlökopeni virüsü</translation>
    </message>
    <message>
        <source>犬总甲状腺素</source>
        <translation>Köpek total tiroksin</translation>
    </message>
    <message>
        <source>犬B型脑钠肽前体</source>
        <translation>Köpek NT-proBNP</translation>
    </message>
    <message>
        <source>猫B型脑钠肽前体</source>
        <translation>Kedi NT-proBNP</translation>
    </message>
    <message>
        <source>皮质醇</source>
        <translation>Kortizol</translation>
    </message>
    <message>
        <source>对称二甲基精氨酸</source>
        <translation>Simetrik dimetilarginin</translation>
    </message>
    <message>
        <source>猫白血病抗原</source>
        <translation>Kedi lösemi virüsü antijeni</translation>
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
        <translation>Test iptal ediliyor, lütfen bekleyin</translation>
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
        <translation>İptal</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Test iptal edilsin mi? Onaylanırsa kart geçersiz olur!</translation>
    </message>
</context>
<context>
    <name>ImmCheckResultDialog</name>
    <message>
        <source>0401 通讯故障</source>
        <translation>0401 İletişim hatası</translation>
    </message>
    <message>
        <source>0402 通讯线已断开，请重新连接</source>
        <translation>0402 Kablo çıktı, yeniden bağlayın</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>İçeri al</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Tür: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Hasta: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Sahibi: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Dosya no: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Cinsiyet: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Yaş: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Numune tipi: %1</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Kart lotu: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>%1 sonucunun yorumu</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Rapor saati: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Test eden: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Onaylayan: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Bu sonuç yalnızca bu numune için geçerlidir</translation>
    </message>
    <message>
        <source>是否继续“快速检测”？</source>
        <translation>Hızlı teste devam edilsin mi?</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Hata kodu: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Kablo çıktı, yeniden bağlayın</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>İmmünoloji raporu</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Tür: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Hasta: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Sahibi: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Dosya no: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Cinsiyet: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Yaş: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Numune tipi: %1</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Kart lotu: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Gönderim:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Yazdırma: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Referans aralığı</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Not: her vakanın tanısı karmaşık ve bireysel olduğundan bu yorum yalnızca bilgi amaçlıdır ve tek başına tanı dayanağı değildir.</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Gönderen:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Test eden:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Onaylayan:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Notlar:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Not: bu sonuç yalnızca bu numune için geçerlidir</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Hafif enfeksiyon</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Orta enfeksiyon</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Ağır enfeksiyon</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Gözlem</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Enflamasyon</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Ciddi enfeksiyon</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negatif</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Düşük antikor düzeyi</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Orta antikor düzeyi</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Yüksek antikor düzeyi</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Zayıf pozitif</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Pozitif</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Güçlü pozitif</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>Anöstrus</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>Proöstrus</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>Östrus</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>Diöstrus</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Düşük normal</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Şüpheli</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP normal</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Kalp işlev bozukluğu şüphesi, ileri tetkik önerilir</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>İleri kardiyolojik tetkik önerilir</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Adrenokortikal işlev bozukluğu, diğer testlerle değerlendirin</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Adrenokortikal işlev bozukluğu, klinik bulgular ve diğer sonuçlarla değerlendirin</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Böbrek anomalisi şüphesi (ileri tetkik)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Böbrek hastalığı olası</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Yüksek enfeksiyon riski (ileri tetkik)</translation>
    </message>
    <message>
        <source>&lt;%1mg/L 正常</source>
        <translation>&lt;%1mg/L Normal</translation>
    </message>
    <message>
        <source>%1-%2mg/L 轻度感染</source>
        <translation>%1-%2mg/L Hafif enfeksiyon</translation>
    </message>
    <message>
        <source>%1-%2mg/L 中度感染</source>
        <translation>%1-%2mg/L Orta enfeksiyon</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 重度感染</source>
        <translation>&gt;%1mg/L Ağır enfeksiyon</translation>
    </message>
    <message>
        <source>%1-%2mg/L 观察期</source>
        <translation>%1-%2mg/L Gözlem</translation>
    </message>
    <message>
        <source>%1-%2mg/L 炎症期</source>
        <translation>%1-%2mg/L Enflamasyon</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 严重感染</source>
        <translation>&gt;%1mg/L Ciddi enfeksiyon</translation>
    </message>
    <message>
        <source>&lt;%1IU/L 阴性</source>
        <translation>&lt;%1IU/L Negatif</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平低</source>
        <translation>%1-%2IU/L Düşük antikor düzeyi</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平中等</source>
        <translation>%1-%2IU/L Orta antikor düzeyi</translation>
    </message>
    <message>
        <source>≥%1IU/L 抗体水平高</source>
        <translation>≥%1IU/L Yüksek antikor düzeyi</translation>
    </message>
    <message>
        <source>≤%1ug/mL 阴性</source>
        <translation>≤%1ug/mL Negatif</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 弱阳性</source>
        <translation>&gt;%1ug/mL Zayıf pozitif</translation>
    </message>
    <message>
        <source>≥%1ug/mL 阳性</source>
        <translation>≥%1ug/mL Pozitif</translation>
    </message>
    <message>
        <source>≥%1ug/mL 强阳性</source>
        <translation>≥%1ug/mL Güçlü pozitif</translation>
    </message>
    <message>
        <source>&lt;%1ug/L 正常</source>
        <translation>&lt;%1ug/L Normal</translation>
    </message>
    <message>
        <source>%1-%2ug/L 偏高</source>
        <translation>%1-%2ug/L Yüksek</translation>
    </message>
    <message>
        <source>%1-%2ug/L 阳性</source>
        <translation>%1-%2ug/L Pozitif</translation>
    </message>
    <message>
        <source>&gt;%1ug/L 强阳性</source>
        <translation>&gt;%1ug/L Güçlü pozitif</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 阳性</source>
        <translation>&gt;%1ug/mL Pozitif</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 强阳性</source>
        <translation>&gt;%1ug/mL Güçlü pozitif</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 乏情期</source>
        <translation>&lt;%1ng/mL Anöstrus</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 发情前期</source>
        <translation>%1-%2ng/mL Proöstrus</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 发情期</source>
        <translation>%1-%2ng/mL Östrus</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 间情期</source>
        <translation>&gt;%1ng/mL Diöstrus</translation>
    </message>
    <message>
        <source>&lt;%1nmol/L 低</source>
        <translation>&lt;%1nmol/L Düşük</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常偏低</source>
        <translation>%1-%2nmol/L Düşük normal</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常</source>
        <translation>%1-%2nmol/L Normal</translation>
    </message>
    <message>
        <source>&gt;%1nmol/L 偏高</source>
        <translation>&gt;%1nmol/L Yüksek</translation>
    </message>
    <message>
        <source>&lt;%1pmol/L B型脑钠肽前体浓度正常</source>
        <translation>&lt;%1pmol/L NT-proBNP normal</translation>
    </message>
    <message>
        <source>%1-%2pmol/L 心功能异常 浓度含量较高建议进一步检查</source>
        <translation>%1-%2pmol/L Kalp işlev bozukluğu, yüksek düzey, ileri tetkik önerilir</translation>
    </message>
    <message>
        <source>&gt;%1pmol/L 阳性</source>
        <translation>&gt;%1pmol/L Pozitif</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 肾上腺皮质功能异常，建议结合其它检查仪器判断</source>
        <translation>&lt;%1ng/mL Adrenokortikal işlev bozukluğu, diğer testlerle değerlendirme önerilir</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 正常</source>
        <translation>%1-%2ng/mL Normal</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断</source>
        <translation>&gt;%1ng/mL Adrenokortikal işlev bozukluğu, klinik bulgular ve diğer sonuçlarla değerlendirme önerilir</translation>
    </message>
    <message>
        <source>&lt;%1ug/dL 阴性</source>
        <translation>&lt;%1ug/dL Negatif</translation>
    </message>
    <message>
        <source>%1-%2ug/dL 疑似肾脏异常（建议进一步检查）</source>
        <translation>%1-%2ug/dL Böbrek anomalisi şüphesi (ileri tetkik önerilir)</translation>
    </message>
    <message>
        <source>&gt;%1ug/dL 患肾脏疾病可能性高</source>
        <translation>&gt;%1ug/dL Böbrek hastalığı olası</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 阴性</source>
        <translation>&lt;%1ng/mL Negatif</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 感染风险高(需进一步检查)</source>
        <translation>%1-%2ng/mL Yüksek enfeksiyon riski (ileri tetkik gerekli)</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 阳性</source>
        <translation>&gt;%1ng/mL Pozitif</translation>
    </message>
    <message>
        <source>请联系当地经销商或%1</source>
        <translation>Lütfen yerel bayinize veya %1 adresine başvurun</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Lütfen yerel bayinize başvurun</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Sonuç: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Yorum: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Rapor saati: %1</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>请扫描检测卡信息</source>
        <translation>Lütfen test kartının kodunu okutun</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Hata kodu: 0212</translation>
    </message>
    <message>
        <source>检测卡已过期,请更换检测卡</source>
        <translation>Kartın süresi doldu. Lütfen başka kart kullanın.</translation>
    </message>
    <message>
        <source>检测卡二维码已使用过,请勿重复扫描</source>
        <translation>Bu kart kodu zaten kullanıldı. Tekrar okutmayın.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Kod geçersiz. Lütfen yeniden okutun.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;</source>
        <translation>&quot;%1&quot; test edilsin mi?</translation>
    </message>
</context>
<context>
    <name>ImmDeviceInfoDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>硬件版本:</source>
        <translation>Donanım:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>Cihaz no:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Ağı iletişim sayfasından ayarlayın</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>Güncelleme dosyası henüz tam inmedi. Lütfen daha sonra güncelleyin.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>Zaten en son sürüm!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Ağ bağlantısı kesildi. Lütfen yeniden bağlanın.</translation>
    </message>
    <message>
        <source>免疫硬件发现新版本,请更新</source>
        <translation>Yeni immünoloji donanımı sürümü bulundu, lütfen güncelleyin</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Güncelleme başarılı!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Güncelleme başarısız!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>İletişim kablosu çıktı. Lütfen yeniden bağlayın!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>İletişim hatası!</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Sıkıştırılıyor</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Yükleme başarısız!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Yükleme başarılı!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Yükleme zaman aşımı!</translation>
    </message>
</context>
<context>
    <name>ImmFaultBox</name>
    <message>
        <source>故障码：0401</source>
        <translation>Hata kodu: 0401</translation>
    </message>
    <message>
        <source>通讯故障</source>
        <translation>İletişim hatası</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Hata kodu: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Kablo çıktı, yeniden bağlayın</translation>
    </message>
    <message>
        <source>故障码：0004</source>
        <translation>Hata kodu: 0004</translation>
    </message>
    <message>
        <source>请联系当地经销商或</source>
        <translation>Yerel bayinize veya şu adrese başvurun:</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Lütfen yerel bayinize başvurun</translation>
    </message>
    <message>
        <source>故障码：0405</source>
        <translation>Hata kodu: 0405</translation>
    </message>
    <message>
        <source>故障码：0406</source>
        <translation>Hata kodu: 0406</translation>
    </message>
    <message>
        <source>故障码：0407</source>
        <translation>Hata kodu: 0407</translation>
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
        <translation>İleri</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>İçeri al</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Çekmece açılıyor...</translation>
    </message>
    <message>
        <source>请将检测卡放入机器</source>
        <translation>Test kartını cihaza yerleştirin</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Çekmece kapanıyor...</translation>
    </message>
</context>
<context>
    <name>ImmPatientInformationDialog</name>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Test iptal edilsin mi? Onaylanırsa kart geçersiz olur!</translation>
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
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Tam kan</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Serum</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Plazma</translation>
    </message>
    <message>
        <source>粪  便</source>
        <translation>Dışkı</translation>
    </message>
    <message>
        <source>结膜上皮细胞 </source>
        <translation>Konjonktiva hücreleri</translation>
    </message>
    <message>
        <source>口腔上皮细胞 </source>
        <translation>Ağız hücreleri</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Tam kan</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Serum</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plazma</translation>
    </message>
    <message>
        <source>粪便</source>
        <translation>Dışkı</translation>
    </message>
    <message>
        <source>结膜上皮细胞</source>
        <translation>Konjonktiva epitel hücreleri</translation>
    </message>
    <message>
        <source>口腔上皮细胞</source>
        <translation>Ağız epitel hücreleri</translation>
    </message>
</context>
<context>
    <name>InHubSettingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuel</translation>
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
        <translation>Kaydedildi</translation>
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
        <translation>İleri</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>请输入质控品批号:</source>
        <translation>Kontrol lotu:</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Test iptal edilsin mi? Disk artık kullanılamaz!</translation>
    </message>
</context>
<context>
    <name>InputPasswordDialog</name>
    <message>
        <source>确 定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Şifre girin:</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Yanlış şifre</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>生化检测</source>
        <translation>Biyokimya</translation>
    </message>
    <message>
        <source>免疫检测</source>
        <translation>İmmünoloji</translation>
    </message>
    <message>
        <source>新品介绍</source>
        <translation>Yeni ürünler</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Kullanıcı</translation>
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
        <translation>Isıl yaşlandırma</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Yaşlandırma</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Hata bilgisi</translation>
    </message>
    <message>
        <source>故障码:%1</source>
        <translation>Hata kodu: %1</translation>
    </message>
    <message>
        <source>免疫设备开机报错</source>
        <translation>İmmünoloji modülü başlatma hatası </translation>
    </message>
    <message>
        <source>是否退出程序并关机？</source>
        <translation>Programdan çıkılıp cihaz kapatılsın mı?</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>软件发现新版本,请更新</source>
        <translation>Yeni yazılım sürümü bulundu, lütfen güncelleyin</translation>
    </message>
    <message>
        <source>硬件1发现新版本,请更新</source>
        <translation>Yeni ana kart yazılımı bulundu, lütfen güncelleyin</translation>
    </message>
    <message>
        <source>硬件2发现新版本,请更新</source>
        <translation>Yeni FPGA yazılımı bulundu, lütfen güncelleyin</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Yazılım: </translation>
    </message>
    <message>
        <source>硬件1</source>
        <translation>Ana kart: </translation>
    </message>
    <message>
        <source>硬件2</source>
        <translation>FPGA: </translation>
    </message>
    <message>
        <source>免疫硬件</source>
        <translation>İmmünoloji modülü: </translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>yeni sürüm bulundu, lütfen güncelleyin</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Güncelleme başarılı!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Güncelleme başarısız!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>Kablo çıktı. Lütfen yeniden bağlayın!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>İletişim hatası!</translation>
    </message>
    <message>
        <source>扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；</source>
        <translation>Tarayıcı hatası. Harici tarayıcıyı yeniden takın; dahili tarayıcı için cihazı yeniden başlatın.</translation>
    </message>
    <message>
        <source>故障码：0302</source>
        <translation>Hata kodu: 0302</translation>
    </message>
    <message>
        <source>检测进行中，无法做质控</source>
        <translation>Test sürüyor; KK yapılamaz</translation>
    </message>
    <message>
        <source>确认进行质控检测？</source>
        <translation>KK testi başlatılsın mı?</translation>
    </message>
    <message>
        <source>如做生化检测请返回主界面</source>
        <translation>Biyokimya testi için ana ekrana dönün</translation>
    </message>
    <message>
        <source>当前硬件版本1不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1升级。</source>
        <translation>Donanım 1 yazılımı güncel değil. &quot;Sistem ayarları&quot; → &quot;Cihaz bilgisi&quot; bölümünden güncelleyin.</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Kağıt bitti, rulo kağıdı değiştirin</translation>
    </message>
</context>
<context>
    <name>Net3GConfigureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>连  接</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>没有连接网络</source>
        <translation>Ağ bağlantısı yok</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Sunucuya bağlandı</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Ağ bağlantısı başarısız</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Ağ bağlantısı kesildi</translation>
    </message>
    <message>
        <source>已拨号，未连接至服务器</source>
        <translation>Hat açık, sunucu yok</translation>
    </message>
</context>
<context>
    <name>NetworkSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>无线局域网</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>蜂窝网络</source>
        <translation>Hücresel ağ</translation>
    </message>
</context>
<context>
    <name>NotStoredBox</name>
    <message>
        <source>结果未保存</source>
        <translation>Sonuç kaydedilmedi</translation>
    </message>
    <message>
        <source>数据库写入失败</source>
        <translation>Veritabanına yazılamadı</translation>
    </message>
    <message>
        <source>请打印或抄录本次结果</source>
        <translation>Bu sonucu yazdırın veya not alın</translation>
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
        <translation>Tamam</translation>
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
        <translation>Değer %1 değerini aşamaz</translation>
    </message>
</context>
<context>
    <name>OperateSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>撕蓝膜提示</source>
        <translation>Film uyarısı</translation>
    </message>
    <message>
        <source>水盒盘提示</source>
        <translation>Su kabı uyarısı</translation>
    </message>
    <message>
        <source>样本离心提示</source>
        <translation>Santrifüj uyarısı</translation>
    </message>
</context>
<context>
    <name>OrganizationCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>医院名称：</source>
        <translation>Klinik:</translation>
    </message>
    <message>
        <source>手机号：</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>经销商公司名：</source>
        <translation>Bayi:</translation>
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
        <translation>İleri</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>İçeri al</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Çekmece açılıyor...</translation>
    </message>
    <message>
        <source>请将盘片放入机器</source>
        <translation>Diski çekmeceye yerleştirin</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Çekmece kapanıyor...</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Lütfen yerel bayinize başvurun</translation>
    </message>
    <message>
        <source>或</source>
        <translation>veya</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Hata kodu: %1</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商。</source>
        <translation>0304 Donanım hatası. Hata tekrarlanırsa testi durdurun ve yerel bayinize başvurun.</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商或service@vextal.com。</source>
        <translation>0304 Donanım hatası. Hata tekrarlanırsa testi durdurun ve yerel bayinize veya service@vextal.com adresine başvurun.</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       BİYOKİMYA RAPORU</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Tür: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Hasta: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Sahibi: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Dosya no: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Cinsiyet: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Yaş: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Numune: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Disk lotu: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Rapor saati: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Test eden: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Onaylayan: </translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Yazdırılıyor</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Biyokimya raporu</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>KK raporu</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Tür: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Hasta: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Sahibi: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Dosya no: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Cinsiyet: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Yaş: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Numune: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Disk lotu: %1</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Kontrol lotu: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Gönderim: </translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Yazdırma: %1</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Lütfen diski çıkarın</translation>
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
        <translation>Hafif enfeksiyon</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Orta enfeksiyon</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Ağır enfeksiyon</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Gözlem</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Enflamasyon</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Ciddi enfeksiyon</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negatif</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Düşük antikor düzeyi</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Orta antikor düzeyi</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Yüksek antikor düzeyi</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Zayıf pozitif</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Pozitif</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Güçlü pozitif</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>Anöstrus</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>Proöstrus</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>Östrus</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>Diöstrus</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Düşük normal</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打  印</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Kabloyla yükle</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Buluta yükle</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>LIS&apos;e yükle</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Harici yazıcı bulunamadı</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Yazıcı kablosunu yeniden takın</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Kağıt bitti, rulo kağıdı değiştirin</translation>
    </message>
    <message>
        <source>打印完成</source>
        <translation>Yazdırma tamamlandı</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>Sonuç raporu yazdırılsın mı?</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Veri kablosu bağlı değil!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Yükleme tamamlandı!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Ağı iletişim sayfasından ayarlayın</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Hedef ağa bağlı değil!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Hedef ağa bağlı değil!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Yükleme zaman aşımı!</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Not: her vakanın tanısı karmaşık ve bireysel olduğundan bu yorum yalnızca bilgi amaçlıdır ve tek başına tanı dayanağı değildir.</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Tür: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Hasta: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Sahibi: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Dosya no: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Cinsiyet: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Yaş: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Numune tipi: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Gönderim:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Yazdırma: %1</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Gönderen:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Test eden:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Onaylayan:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Not: bu sonuç yalnızca bu numune için geçerlidir</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Klinik önemi</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Disk lotu: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. aralığı</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>备    注：%1</source>
        <translation>Notlar: %1</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>İmmünoloji raporu</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Kart lotu: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Notlar:</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Gizlilik politikası kabul edilmeden sonuçlar sunucuya yüklenemez. Kabul ediyor musunuz?</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Yükleniyor</translation>
    </message>
</context>
<context>
    <name>PanelTypeHelpDialog</name>
    <message>
        <source>跳  过</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>上 一 步</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>盘片是否已撕掉蓝色膜?</source>
        <translation>Diskin mavi filmi soyuldu mu?</translation>
    </message>
    <message>
        <source>释放稀释液</source>
        <translation>Seyrelticiyi serbest bırakın</translation>
    </message>
    <message>
        <source>将盘片平放在桌面上，用拇指按压稀释液按钮，直到听到“咔”的一声，稀释液即被释放。</source>
        <translation>Diski masaya düz koyun ve seyreltici düğmesine klik sesi gelene kadar başparmağınızla bastırın: seyreltici serbest kalır.</translation>
    </message>
    <message>
        <source>加入样本</source>
        <translation>Numuneyi ekleyin</translation>
    </message>
    <message>
        <source>用移液器吸取样本，垂直插入加样孔，缓慢注入至样本腔加满，不要产生气泡。</source>
        <translation>Numuneyi pipetle çekin, pipeti numune girişine dik olarak yerleştirin ve numune haznesini kabarcıksız, yavaşça doldurun.</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>现用密码:</source>
        <translation>Mevcut şifre:</translation>
    </message>
    <message>
        <source>新密码:</source>
        <translation>Yeni şifre:</translation>
    </message>
    <message>
        <source>确认新密码:</source>
        <translation>Yeni şifre tekrar:</translation>
    </message>
    <message>
        <source>旧密码验证失败</source>
        <translation>Mevcut şifre yanlış</translation>
    </message>
    <message>
        <source>两次输入的新密码不一致，请确认</source>
        <translation>Yeni şifreler farklı</translation>
    </message>
    <message>
        <source>新旧密码不能相同</source>
        <translation>Yeni şifre eskisinden farklı olmalı</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>Şifre boş olamaz, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kayıt başarısız</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Kaydedildi</translation>
    </message>
</context>
<context>
    <name>PatientInformationDialog</name>
    <message>
        <source>上 一 步</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>*宠物种类：</source>
        <translation>*Tür:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>*宠物年龄：</source>
        <translation>*Yaş:</translation>
    </message>
    <message>
        <source>病  历  号：</source>
        <translation>Dosya no:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Sahibi:</translation>
    </message>
    <message>
        <source>宠物性别：</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>带 * 为必填选项</source>
        <translation>* işaretli alanlar zorunludur</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Dişi</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Kısır</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>请输入宠物年龄</source>
        <translation>Lütfen yaşı girin</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Test iptal edilsin mi? Disk kullanılamaz hale gelir!</translation>
    </message>
</context>
<context>
    <name>PhoneticCfg</name>
    <message>
        <source>请确定已经安装中文字库</source>
        <translation>Çince yazı tipinin kurulu olduğunu kontrol edin</translation>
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
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>请关闭电源</source>
        <translation>Lütfen gücü kapatın</translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <source>我已阅读并同意《隐私政策》</source>
        <translation>Gizlilik politikasını okudum ve kabul ediyorum</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>ProgressBarSplashScreen</name>
    <message>
        <source>环境温度较低时，系统升温时间会延长。</source>
        <translation>Ortam soğuksa ısınma daha uzun sürer.</translation>
    </message>
    <message>
        <source>系统升温中...</source>
        <translation>Isınıyor...</translation>
    </message>
    <message>
        <source>系统自检中...</source>
        <translation>Öz test...</translation>
    </message>
</context>
<context>
    <name>ProjectThread</name>
    <message>
        <source>初始状态</source>
        <translation>Başlangıç durumu</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Test başladı</translation>
    </message>
    <message>
        <source>暂停检测</source>
        <translation>Test duraklatıldı</translation>
    </message>
    <message>
        <source>初始化完毕</source>
        <translation>Başlatma tamamlandı</translation>
    </message>
    <message>
        <source>混合中</source>
        <translation>Karıştırılıyor</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Test ediliyor</translation>
    </message>
    <message>
        <source>HDL-C混合中</source>
        <translation>HDL-C karıştırılıyor</translation>
    </message>
    <message>
        <source>HDL-C检测中</source>
        <translation>HDL-C ölçülüyor</translation>
    </message>
    <message>
        <source>检测完毕</source>
        <translation>Test tamamlandı</translation>
    </message>
    <message>
        <source>检测中止</source>
        <translation>Test durduruldu</translation>
    </message>
    <message>
        <source>iQC出错</source>
        <translation>iQC hatası</translation>
    </message>
    <message>
        <source>电机转速出错</source>
        <translation>Motor hızı hatası</translation>
    </message>
    <message>
        <source>温度故障</source>
        <translation>Sıcaklık hatası</translation>
    </message>
    <message>
        <source>检测出错</source>
        <translation>Test hatası</translation>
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
        <translation>Anestezi öncesi profil</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Acil bakım profili</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Sağlık kontrol profili</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Elektrolitler</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Karaciğer ve böbrek profili</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Böbrek profili</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Karaciğer profili</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Anestezi öncesi profil Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Kontrol profili (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Büyük hayvan profili</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Amonyak profili</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Kuş ve sürüngen profili</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>GLU, lipit ve HCY profili</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Pankreatit profili</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Kan gazı profili</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Diyabet profili</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Böbrek profili</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>At profili</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Elektrolitler (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Sağlık kontrol profili Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>Safra asidi profili</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Kapsamlı profil (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Kapsamlı profil (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Köpek enflamasyon profili</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Koagülasyon profili (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Kedi enflamasyon profili</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Enflamasyon profili</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Kapsamlı profil (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Kapsamlı profil (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Acil bakım (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Karaciğer profili (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Böbrek profili (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Anestezi öncesi Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>At profili (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Elektrolitler (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Kapsamlı profil (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Sağlık kontrol Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Sağlık kontrol (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Diyabet profili (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Kuş ve sürüngen (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Büyük hayvan (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Köpek enflamasyon (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Kedi enflamasyon (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Koagülasyon profili (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Karaciğer ve böbrek (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Enflamasyon profili (6+2)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Sağlık kontrol (13+4)</translation>
    </message>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Anestezi öncesi disk (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Anestezi öncesi Plus (9+2)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>没有质控项目！</source>
        <translation>KK testi yok!</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Yükleme tamamlandı!</translation>
    </message>
</context>
<context>
    <name>QCResultDialog</name>
    <message>
        <source>盘片批号: %1-</source>
        <translation>Disk lotu: %1-</translation>
    </message>
    <message>
        <source>检验项目           检验结果            单位
</source>
        <translation>Test               Sonuç               Birim
</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Rapor saati: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>打 印</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Disk lotu: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>Sonuç raporu yazdırılsın mı?</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Harici yazıcı bulunamadı</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Yazıcı kablosunu yeniden takın</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>KK raporu</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>KK lotu: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Disk lotu: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Test saati: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Yazdırma saati: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Notlar:</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>没有质控批号！</source>
        <translation>KK lotu yok!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>猫</source>
        <translation>Kedi</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Köpek</translation>
    </message>
    <message>
        <source>马</source>
        <translation>At</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Süt ineği</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Sığır</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Tavşan</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Keçi</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Maymun</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Koyun</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Domuz</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Sıçan</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>东部箱龟</source>
        <translation>Kutu kaplumbağası</translation>
    </message>
    <message>
        <source>中国水龙</source>
        <translation>Çin su ejderi</translation>
    </message>
    <message>
        <source>仓鼠</source>
        <translation>Hamster</translation>
    </message>
    <message>
        <source>和尚鹦鹉</source>
        <translation>Keşiş papağanı</translation>
    </message>
    <message>
        <source>射纹龟</source>
        <translation>Işınsal kaplumbağa</translation>
    </message>
    <message>
        <source>滑龟巴西龟</source>
        <translation>Kırmızı yanaklı su kaplumbağası</translation>
    </message>
    <message>
        <source>牡丹鹦鹉</source>
        <translation>Cennet papağanı</translation>
    </message>
    <message>
        <source>玄凤鹦鹉</source>
        <translation>Sultan papağanı</translation>
    </message>
    <message>
        <source>玉米蛇</source>
        <translation>Mısır yılanı</translation>
    </message>
    <message>
        <source>石斑龟/蛋龟/草龟</source>
        <translation>Reeves kaplumbağası</translation>
    </message>
    <message>
        <source>红腿陆龟</source>
        <translation>Kırmızı ayaklı kara kaplumbağası</translation>
    </message>
    <message>
        <source>绿鬣蜥</source>
        <translation>Yeşil iguana</translation>
    </message>
    <message>
        <source>苏卡达陆龟</source>
        <translation>Sulcata kaplumbağası</translation>
    </message>
    <message>
        <source>蓝舌石龙子</source>
        <translation>Mavi dilli kertenkele</translation>
    </message>
    <message>
        <source>虎皮鹦鹉</source>
        <translation>Muhabbet kuşu</translation>
    </message>
    <message>
        <source>蜜袋鼯</source>
        <translation>Şeker planörü</translation>
    </message>
    <message>
        <source>豚鼠</source>
        <translation>Kobay</translation>
    </message>
    <message>
        <source>豹纹陆龟</source>
        <translation>Leopar kaplumbağası</translation>
    </message>
    <message>
        <source>貂</source>
        <translation>Vizon</translation>
    </message>
    <message>
        <source>金刚鹦鹉</source>
        <translation>Ara papağanı</translation>
    </message>
    <message>
        <source>鬃狮蜥蜴</source>
        <translation>Sakallı ejder</translation>
    </message>
    <message>
        <source>鸽子</source>
        <translation>Güvercin</translation>
    </message>
    <message>
        <source>黄缘龟</source>
        <translation>Sarı kenarlı kutu kaplumbağası</translation>
    </message>
    <message>
        <source>黄金蟒</source>
        <translation>Altın piton</translation>
    </message>
    <message>
        <source>龙猫</source>
        <translation>Şinşilla</translation>
    </message>
    <message>
        <source>果糖胺反映动物近1-3周的平均血糖水平，不受单次采血时血糖波动的影响；
可结合下表评估糖尿病病畜的血糖控制效果：
果糖胺（umol/L）   正接受治疗糖尿病病畜的血糖控制效果
316-421            控制良好
421-473            控制一般
＞473              控制较差，需调整治疗方案
＜316              可能存在低血糖，需减少胰岛素用量</source>
        <translation>Fruktozamin son 1-3 haftanın ortalama kan şekerini yansıtır ve tek bir kan alımındaki glikoz dalgalanmalarından etkilenmez;
Diyabetli hayvanlarda glisemik kontrolü aşağıdaki tabloya göre değerlendirin:
Fruktozamin (umol/L)   Tedavideki diyabetli hayvanlarda glisemik kontrol
316-421            İyi kontrol
421-473            Orta kontrol
&gt;473               Kötü kontrol, tedaviyi düzenleyin
&lt;316               Olası hipoglisemi, insülin dozunu azaltın</translation>
    </message>
    <message>
        <source>升高常见于脱水、慢性炎症、免疫介导性疾病、肿瘤；降低常见于营养不良、肝功能不全、肾病、失血、肠道蛋白丢失</source>
        <translation>Artış: dehidrasyon, kronik enflamasyon, immün aracılı hastalık, neoplazi; azalma: malnütrisyon, karaciğer yetmezliği, böbrek hastalığı, kan kaybı, bağırsaktan protein kaybı</translation>
    </message>
    <message>
        <source>升高常见于脱水；降低常见于肝功能不全、肾小球疾病、蛋白丢失性肠病、营养不良、失血</source>
        <translation>Artış: dehidrasyon; azalma: karaciğer yetmezliği, glomerüler hastalık, protein kaybettiren enteropati, malnütrisyon, kan kaybı</translation>
    </message>
    <message>
        <source>升高常见于恶性肿瘤、甲状旁腺功能亢进、维生素D中毒、肾上腺皮质功能减退；降低常见于低白蛋白血症、急性胰腺炎、产后低钙血症、肾功能衰竭</source>
        <translation>Artış: malign tümör, hiperparatiroidizm, D vitamini zehirlenmesi, hipoadrenokortisizm; azalma: hipoalbüminemi, akut pankreatit, doğum sonrası hipokalsemi, böbrek yetmezliği</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞损伤、胆道阻塞</source>
        <translation>Artış: hemoliz, hepatosellüler hasar, safra yolu tıkanıklığı</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝细胞损伤</source>
        <translation>Artış: kolestaz, safra yolu tıkanıklığı, hepatosellüler hasar</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、尿路阻塞；降低常见于肌肉量减少、恶病质</source>
        <translation>Artış: böbrek yetmezliği, dehidrasyon, idrar yolu tıkanıklığı; azalma: kas kitlesi azalması, kaşeksi</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呕吐、呼吸性酸中毒代偿；降低常见于代谢性酸中毒、腹泻、肾功能衰竭、糖尿病酮症酸中毒</source>
        <translation>Artış: metabolik alkaloz, kusma, respiratuvar asidoz kompanzasyonu; azalma: metabolik asidoz, ishal, böbrek yetmezliği, diyabetik ketoasidoz</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、幼龄动物生长期、维生素D中毒、甲状旁腺功能减退；降低常见于甲状旁腺功能亢进、营养不良、糖尿病治疗期</source>
        <translation>Artış: böbrek yetmezliği, genç hayvanlarda büyüme, D vitamini zehirlenmesi, hipoparatiroidizm; azalma: hiperparatiroidizm, malnütrisyon, diyabet tedavisi</translation>
    </message>
    <message>
        <source>升高常见于甲状腺功能减退、糖尿病、肾上腺皮质功能亢进、胆汁淤积、肾病综合征；降低常见于肝功能不全、蛋白丢失性肠病、营养不良</source>
        <translation>Artış: hipotiroidizm, diabetes mellitus, hiperadrenokortisizm, kolestaz, nefrotik sendrom; azalma: karaciğer yetmezliği, protein kaybettiren enteropati, malnütrisyon</translation>
    </message>
    <message>
        <source>升高常见于糖尿病、应激、肾上腺皮质功能亢进、药物影响；降低常见于胰岛素瘤、肝功能不全、败血症、幼龄动物饥饿</source>
        <translation>Artış: diabetes mellitus, stres, hiperadrenokortisizm, ilaç etkisi; azalma: insülinoma, karaciğer yetmezliği, sepsis, genç hayvanlarda açlık</translation>
    </message>
    <message>
        <source>升高常见于原发性肝细胞和肝胆系统疾病，代谢性紊乱，继发性肝脏疾病，药物影响</source>
        <translation>Artış: primer hepatosellüler ve hepatobiliyer hastalıklar, metabolik bozukluklar, sekonder karaciğer hastalıkları, ilaç etkisi</translation>
    </message>
    <message>
        <source>升高常见于肝细胞损伤、肌肉损伤、溶血</source>
        <translation>Artış: hepatosellüler hasar, kas hasarı, hemoliz</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝胆疾病、糖皮质激素影响</source>
        <translation>Artış: kolestaz, safra yolu tıkanıklığı, hepatobiliyer hastalık, glukokortikoid etkisi</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、骨骼生长或骨病、肾上腺皮质功能亢进、药物影响</source>
        <translation>Artış: kolestaz, kemik büyümesi veya kemik hastalığı, hiperadrenokortisizm, ilaç etkisi</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、高蛋白饮食、消化道出血；降低常见于肝功能不全、门静脉短路、低蛋白饮食、多尿</source>
        <translation>Artış: böbrek yetmezliği, dehidrasyon, yüksek proteinli diyet, sindirim kanalı kanaması; azalma: karaciğer yetmezliği, portosistemik şant, düşük proteinli diyet, poliüri</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、痛风、组织大量分解、禽类脱水；降低常见于严重肝病</source>
        <translation>Artış: böbrek yetmezliği, gut, yaygın doku yıkımı, kuşlarda dehidrasyon; azalma: ağır karaciğer hastalığı</translation>
    </message>
    <message>
        <source>升高常见于肾功能衰竭、尿路阻塞、肾上腺皮质功能减退、溶血；降低常见于呕吐、腹泻、利尿剂使用、厌食</source>
        <translation>Artış: böbrek yetmezliği, idrar yolu tıkanıklığı, hipoadrenokortisizm, hemoliz; azalma: kusma, ishal, diüretik kullanımı, anoreksi</translation>
    </message>
    <message>
        <source>升高常见于脱水、饮水不足、尿崩症；降低常见于呕吐、腹泻、肾上腺皮质功能减退、利尿剂使用</source>
        <translation>Artış: dehidrasyon, yetersiz su alımı, diabetes insipidus; azalma: kusma, ishal, hipoadrenokortisizm, diüretik kullanımı</translation>
    </message>
    <message>
        <source>升高常见于脱水、代谢性酸中毒；降低常见于呕吐、胃液丢失、代谢性碱中毒</source>
        <translation>Artış: dehidrasyon, metabolik asidoz; azalma: kusma, mide suyu kaybı, metabolik alkaloz</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水；降低常见于营养不良、腹泻、糖尿病、反刍动物低镁血症</source>
        <translation>Artış: böbrek yetmezliği, dehidrasyon; azalma: malnütrisyon, ishal, diabetes mellitus, ruminantlarda hipomagnezemi</translation>
    </message>
    <message>
        <source>升高常见于心肌损伤、肝细胞损伤、肌肉损伤、溶血、肿瘤</source>
        <translation>Artış: miyokard hasarı, hepatosellüler hasar, kas hasarı, hemoliz, neoplazi</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、肠道疾病、糖皮质激素影响</source>
        <translation>Artış: pankreatit, böbrek yetmezliği, bağırsak hastalığı, glukokortikoid etkisi</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、剧烈运动、肌内注射、心肌损伤、长时间躺卧</source>
        <translation>Artış: kas hasarı, yoğun egzersiz, kas içi enjeksiyon, miyokard hasarı, uzun süre yatma</translation>
    </message>
    <message>
        <source>升高常见于慢性炎症、感染、免疫介导性疾病、肿瘤、脱水；降低常见于免疫缺陷、失血、蛋白丢失性肠病</source>
        <translation>Artış: kronik enflamasyon, enfeksiyon, immün aracılı hastalık, neoplazi, dehidrasyon; azalma: immün yetmezlik, kan kaybı, protein kaybettiren enteropati</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞摄取或结合胆红素障碍</source>
        <translation>Artış: hemoliz, bilirubinin karaciğerde alımı veya konjugasyonunda bozukluk</translation>
    </message>
    <message>
        <source>升高常见于门静脉短路、肝功能衰竭、尿素循环障碍、高蛋白饮食</source>
        <translation>Artış: portosistemik şant, karaciğer yetmezliği, üre döngüsü bozuklukları, yüksek proteinli diyet</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、糖皮质激素影响</source>
        <translation>Artış: pankreatit, böbrek yetmezliği, glukokortikoid etkisi</translation>
    </message>
    <message>
        <source>升高常见于组织缺氧、休克、败血症、剧烈运动、肝功能不全</source>
        <translation>Artış: doku hipoksisi, şok, sepsis, yoğun egzersiz, karaciğer yetmezliği</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呼吸性碱中毒；降低常见于代谢性酸中毒、呼吸性酸中毒</source>
        <translation>Artış: metabolik ve respiratuvar alkaloz; azalma: metabolik ve respiratuvar asidoz</translation>
    </message>
    <message>
        <source>升高常见于肝功能不全、门静脉短路、胆汁淤积</source>
        <translation>Artış: karaciğer yetmezliği, portosistemik şant, kolestaz</translation>
    </message>
    <message>
        <source>升高常见于餐后采血、糖尿病、甲状腺功能减退、胰腺炎、原发性高脂血症；降低常见于营养不良、吸收不良</source>
        <translation>Artış: tokken kan alımı, diabetes mellitus, hipotiroidizm, pankreatit, primer hiperlipidemi; azalma: malnütrisyon, malabsorpsiyon</translation>
    </message>
    <message>
        <source>（1）＜10mg/L：正常;
（2）10-30mg/L：轻度炎症，建议结合临床复查;
（3）＞30mg/L：明显的全身性炎症反应</source>
        <translation>(1) &lt;10mg/L: normal;
(2) 10-30mg/L: hafif enflamasyon, klinik bulgularla tekrar önerilir;
(3) &gt;30mg/L: belirgin sistemik enflamatuvar yanıt</translation>
    </message>
    <message>
        <source>（1）＜5ug/mL：正常;
（2）5-20ug/mL：轻度炎症，建议结合临床复查;
（3）＞20ug/mL：明显的全身性炎症反应</source>
        <translation>(1) &lt;5ug/mL: normal;
(2) 5-20ug/mL: hafif enflamasyon, klinik bulgularla tekrar önerilir;
(3) &gt;20ug/mL: belirgin sistemik enflamatuvar yanıt</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：抗体水平不足，建议接种疫苗;
（2）弱阳性 (+)：抗体水平偏低，建议加强免疫;
（3）阳性 (++)：抗体水平具有保护力</source>
        <translation>(1) Negatif (-): antikor düzeyi yetersiz, aşılama önerilir;
(2) Zayıf pozitif (+): antikor düzeyi düşük, rapel aşı önerilir;
(3) Pozitif (++): koruyucu antikor düzeyi</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬细小病毒抗原;
（2）阳性 (+)：检出犬细小病毒抗原，提示感染</source>
        <translation>(1) Negatif (-): köpek parvovirüs antijeni saptanmadı;
(2) Pozitif (+): köpek parvovirüs antijeni saptandı, enfeksiyonu gösterir</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬瘟热病毒抗原;
（2）阳性 (+)：检出犬瘟热病毒抗原，提示感染</source>
        <translation>(1) Negatif (-): distemper virüsü antijeni saptanmadı;
(2) Pozitif (+): distemper virüsü antijeni saptandı, enfeksiyonu gösterir</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬冠状病毒抗原;
（2）阳性 (+)：检出犬冠状病毒抗原，提示感染</source>
        <translation>(1) Negatif (-): köpek koronavirüs antijeni saptanmadı;
(2) Pozitif (+): köpek koronavirüs antijeni saptandı, enfeksiyonu gösterir</translation>
    </message>
    <message>
        <source>（1）＜3.5ug/L：正常;
（2）3.5-5.3ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞5.3ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;3,5ug/L: normal;
(2) 3,5-5,3ug/L: şüpheli, olası pankreatit (tekrar önerilir);
(3) &gt;5,3ug/L: pozitif, pankreatit olası</translation>
    </message>
    <message>
        <source>（1）＜200ug/L：正常;
（2）200-400ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞400ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;200ug/L: normal;
(2) 200-400ug/L: şüpheli, olası pankreatit (tekrar önerilir);
(3) &gt;400ug/L: pozitif, pankreatit olası</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、严重肝细胞坏死；降低常见于急性肝细胞损伤早期</source>
        <translation>Artış: kas hasarı, ağır hepatosellüler nekroz; azalma: akut hepatosellüler hasarın erken dönemi</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫冠状病毒抗原;
（2）阳性 (+)：检出猫冠状病毒抗原，提示感染</source>
        <translation>(1) Negatif (-): kedi koronavirüs antijeni saptanmadı;
(2) Pozitif (+): kedi koronavirüs antijeni saptandı, enfeksiyonu gösterir</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫疱疹病毒抗原;
（2）阳性 (+)：检出猫疱疹病毒抗原，提示感染</source>
        <translation>(1) Negatif (-): kedi herpesvirüs antijeni saptanmadı;
(2) Pozitif (+): kedi herpesvirüs antijeni saptandı, enfeksiyonu gösterir</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫瘟热病毒抗原;
（2）阳性 (+)：检出猫瘟热病毒抗原，提示感染</source>
        <translation>(1) Negatif (-): kedi panlökopeni virüsü antijeni saptanmadı;
(2) Pozitif (+): kedi panlökopeni virüsü antijeni saptandı, enfeksiyonu gösterir</translation>
    </message>
    <message>
        <source>低值：妨碍骨的钙化，甚至可使骨盐溶解，影响成骨作用；
高值：钙和磷以骨盐形式沉积于骨组织，容易出现软组织（血管、皮肤、肌肉）钙化</source>
        <translation>Düşük: kemik kalsifikasyonunu bozar, kemik mineralini çözebilir ve kemik yapımını engeller;
Yüksek: kalsiyum ve fosfor kemikte mineral olarak birikir; yumuşak doku (damar, deri, kas) kalsifikasyonu kolayca oluşur</translation>
    </message>
    <message>
        <source>阴离子间隙用于判断代谢性酸中毒的类型；
升高常见于乳酸酸中毒、酮症酸中毒、肾功能衰竭、乙二醇中毒；
降低常见于低白蛋白血症</source>
        <translation>Anyon açığı metabolik asidozun tipini belirlemeye yardımcı olur;
Artış: laktik asidoz, ketoasidoz, böbrek yetmezliği, etilen glikol zehirlenmesi;
Azalma: hipoalbüminemi</translation>
    </message>
    <message>
        <source>（1）＜1ng/mL：基础水平，未排卵;
（2）1-5ng/mL：接近排卵;
（3）5-10ng/mL：排卵期，适宜配种;
（4）＞10ng/mL：排卵后或妊娠期</source>
        <translation>(1) &lt;1ng/mL: bazal düzey, ovulasyon yok;
(2) 1-5ng/mL: ovulasyon yaklaşıyor;
(3) 5-10ng/mL: ovulasyon, çiftleştirme için uygun zaman;
(4) &gt;10ng/mL: ovulasyon sonrası veya gebelik</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：甲状腺功能减退可能性高;
（2）1-4ug/dL：正常;
（3）＞4ug/dL：甲状腺功能亢进或药物影响</source>
        <translation>(1) &lt;1ug/dL: hipotiroidizm olası;
(2) 1-4ug/dL: normal;
(3) &gt;4ug/dL: hipertiroidizm veya ilaç etkisi</translation>
    </message>
    <message>
        <source>升高常见于肾前性氮质血症、消化道出血、高蛋白饮食；降低常见于肝功能不全、低蛋白饮食</source>
        <translation>Artış: prerenal azotemi, sindirim kanalı kanaması, yüksek proteinli diyet; azalma: karaciğer yetmezliği, düşük proteinli diyet</translation>
    </message>
    <message>
        <source>降低（低于27）常见于肾上腺皮质功能减退、尿路阻塞、严重胃肠道疾病</source>
        <translation>Azalma (27&apos;nin altı): hipoadrenokortisizm, idrar yolu tıkanıklığı, ağır sindirim kanalı hastalığı</translation>
    </message>
    <message>
        <source>升高常见于球蛋白减少；降低常见于白蛋白减少或球蛋白增多，如慢性炎症、猫传染性腹膜炎</source>
        <translation>Artış: globulin azalması; azalma: albümin azalması veya globulin artışı, ör. kronik enflamasyon, FIP</translation>
    </message>
    <message>
        <source>升高常见于心脑血管疾病、肾功能不全、维生素B12或叶酸缺乏</source>
        <translation>Artış: kardiyovasküler ve serebrovasküler hastalık, böbrek yetmezliği, B12 vitamini veya folat eksikliği</translation>
    </message>
    <message>
        <source>延长：内源性凝血因子缺乏、血友病、弥散性血管内凝血、抗凝剂影响；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Uzama: intrinsik yol faktör eksikliği, hemofili, dissemine intravasküler koagülasyon, antikoagülan etkisi;
Kısalma: hiperkoagülabilite, tromboz eğilimi</translation>
    </message>
    <message>
        <source>延长：纤维蛋白原减少或异常、肝素等抗凝物质存在；
缩短：高纤维蛋白原状态</source>
        <translation>Uzama: fibrinojen azlığı veya anomalisi, heparin veya diğer antikoagülanların varlığı;
Kısalma: hiperfibrinojenemi</translation>
    </message>
    <message>
        <source>延长：外源性凝血因子缺乏、肝功能不全、维生素K缺乏、灭鼠药中毒；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Uzama: ekstrinsik yol faktör eksikliği, karaciğer yetmezliği, K vitamini eksikliği, rodentisit zehirlenmesi;
Kısalma: hiperkoagülabilite, tromboz eğilimi</translation>
    </message>
    <message>
        <source>升高：炎症、感染、组织损伤、妊娠；
降低：弥散性血管内凝血、严重肝病、大量失血</source>
        <translation>Artış: enflamasyon, enfeksiyon, doku hasarı, gebelik;
Azalma: dissemine intravasküler koagülasyon, ağır karaciğer hastalığı, yoğun kan kaybı</translation>
    </message>
    <message>
        <source>（1）＜900pmol/L：心脏疾病可能性低;
（2）900-1800pmol/L：疑似 建议进一步心脏检查;
（3）＞1800pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;900pmol/L: kalp hastalığı olasılığı düşük;
(2) 900-1800pmol/L: şüpheli, ileri kardiyolojik tetkik önerilir;
(3) &gt;1800pmol/L: pozitif, kalp hastalığı olası</translation>
    </message>
    <message>
        <source>（1）＜100pmol/L：心脏疾病可能性低;
（2）100-270pmol/L：疑似 建议进一步心脏检查;
（3）＞270pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;100pmol/L: kalp hastalığı olasılığı düşük;
(2) 100-270pmol/L: şüpheli, ileri kardiyolojik tetkik önerilir;
(3) &gt;270pmol/L: pozitif, kalp hastalığı olası</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：肾上腺皮质功能减退可能;
（2）1-6ug/dL：正常;
（3）＞6ug/dL：应激或肾上腺皮质功能亢进可能（建议功能试验确认）</source>
        <translation>(1) &lt;1ug/dL: olası hipoadrenokortisizm;
(2) 1-6ug/dL: normal;
(3) &gt;6ug/dL: olası stres veya hiperadrenokortisizm (fonksiyon testiyle doğrulayın)</translation>
    </message>
    <message>
        <source>（1）＜14ug/dL：阴性 (-);
（2）14-20ug/dL：疑似 疑似肾脏异常（建议进一步检查）;
（3）＞20ug/dL：阳性  患肾脏疾病可能性高;</source>
        <translation>(1) &lt;14ug/dL: negatif (-);
(2) 14-20ug/dL: şüpheli, olası böbrek anomalisi (ileri tetkik önerilir);
(3) &gt;20ug/dL: pozitif, böbrek hastalığı olası;</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫白血病病毒抗原;
（2）阳性 (+)：检出猫白血病病毒抗原，提示感染（建议复查确认）</source>
        <translation>(1) Negatif (-): FeLV antijeni saptanmadı;
(2) Pozitif (+): FeLV antijeni saptandı, enfeksiyonu gösterir (doğrulamak için tekrarlayın)</translation>
    </message>
</context>
<context>
    <name>QuenorPinyin</name>
    <message>
        <source>确认</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Çince</translation>
    </message>
</context>
<context>
    <name>RRSelectAgeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>幼  年</source>
        <translation>Genç</translation>
    </message>
    <message>
        <source>成  年</source>
        <translation>Yetişkin</translation>
    </message>
</context>
<context>
    <name>RRSelectVarietyDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>出厂参考范围数据仅供参考，请依据具体使用场景调整和建立适合的参考范围。</source>
        <translation>Fabrika referans aralıkları yalnızca bilgi amaçlıdır. Bunları düzenleyin ve kendi kullanımınıza uygun aralıklar belirleyin.</translation>
    </message>
</context>
<context>
    <name>RRSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kayıt başarısız</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>生化检测查询</source>
        <translation>Biyokimya sonuçları</translation>
    </message>
    <message>
        <source>生化质控查询</source>
        <translation>Biyokimya KK</translation>
    </message>
    <message>
        <source>免疫检测查询</source>
        <translation>İmmünoassay sonuçları</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Kabloyla yükle</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Buluta yükle</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>TCP ile yükle</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>报错查询</source>
        <translation>Hata kayıtları</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Veri kablosu bağlı değil!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Yükleme tamamlandı!</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Hedef ağa bağlı değil!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Hedef ağa bağlı değil!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Gizlilik politikası kabul edilmeden sonuçlar sunucuya yüklenemez. Kabul ediyor musunuz?</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Ağı iletişim sayfasından ayarlayın</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Yükleme zaman aşımı!</translation>
    </message>
</context>
<context>
    <name>ResultOutputDialog</name>
    <message>
        <source>雄性</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Dişi</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Kısır</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>A</translation>
    </message>
    <message>
        <source>天</source>
        <translation>G</translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>İkter</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Hemoliz</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Lipemi</translation>
    </message>
    <message>
        <source>      &#x3000;        演示用检测结果</source>
        <translation>          DEMO SONUÇLARI</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       BİYOKİMYA RAPORU</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Tür: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Hasta: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Sahibi: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Dosya no: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Cinsiyet: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Yaş: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Numune: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Disk lotu: %1</translation>
    </message>
    <message>
        <source>检验项目       检验结果  提示  参考范围   单位
</source>
        <translation>Test           Sonuç     İşrt. Aralık     Birim
</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Rapor saati: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Test eden: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Onaylayan: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Bu sonuçlar yalnızca bu numune için geçerlidir</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Kart lotu: %1</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Sonuç: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Yorum: %1</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>%1 sonucunun yorumu</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Hafif enfeksiyon</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Orta enfeksiyon</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Ağır enfeksiyon</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Gözlem</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Enflamasyon</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Ciddi enfeksiyon</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negatif</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Düşük antikor düzeyi</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Orta antikor düzeyi</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Yüksek antikor düzeyi</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Zayıf pozitif</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Pozitif</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Güçlü pozitif</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>乏情期</source>
        <translation>Anöstrus</translation>
    </message>
    <message>
        <source>发情前期</source>
        <translation>Proöstrus</translation>
    </message>
    <message>
        <source>发情期</source>
        <translation>Östrus</translation>
    </message>
    <message>
        <source>间情期</source>
        <translation>Diöstrus</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Düşük normal</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Şüpheli</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP normal</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Kalp işlev bozukluğu şüphesi, ileri tetkik önerilir</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>İleri kardiyolojik tetkik önerilir</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Adrenokortikal işlev bozukluğu, diğer testlerle değerlendirin</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Adrenokortikal işlev bozukluğu, klinik bulgular ve diğer sonuçlarla değerlendirin</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Böbrek anomalisi şüphesi (ileri tetkik)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Böbrek hastalığı olası</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Yüksek enfeksiyon riski (ileri tetkik)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>输 出</source>
        <translation>Çıktı</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>演示用检测结果</source>
        <translation>Demo test sonucu</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>İşaret</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Saat: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>故障码: %1</source>
        <translation>Hata kodu: %1</translation>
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
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>Dosya no</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Kayıt bulunamadı!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>hata</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>geçti</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Tam kan</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Serum</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>确认删除常用种类</source>
        <translation>Sık kullanılan türü sil</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>没有常用种类！</source>
        <translation>Sık kullanılan tür yok!</translation>
    </message>
</context>
<context>
    <name>SelectControlTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>血清基质质控</source>
        <translation>Serum matriksi</translation>
    </message>
    <message>
        <source>非血清基质质控</source>
        <translation>Serum dışı matriks</translation>
    </message>
</context>
<context>
    <name>SelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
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
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Kayıt bulunamadı!</translation>
    </message>
</context>
<context>
    <name>SelectPatienttypeDialog</name>
    <message>
        <source>同一宠物</source>
        <translation>Aynı hayvan</translation>
    </message>
    <message>
        <source>其他宠物</source>
        <translation>Başka hayvan</translation>
    </message>
</context>
<context>
    <name>SelectSexDialog</name>
    <message>
        <source>雄  性</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>雌  性</source>
        <translation>Dişi</translation>
    </message>
    <message>
        <source>中  性</source>
        <translation>Kısır</translation>
    </message>
    <message>
        <source>未  知</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>SelectSpeciesDialog</name>
    <message>
        <source>取 消 检 测</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
</context>
<context>
    <name>SelectSwatchTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Plazma</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Serum</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Tam kan</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Tam kan</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Serum</translation>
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
        <translation>Standart test</translation>
    </message>
    <message>
        <source>快速检测</source>
        <translation>Hızlı test</translation>
    </message>
</context>
<context>
    <name>SelectTestsDialog</name>
    <message>
        <source>下 一 步</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>请任意选择两个项目:</source>
        <translation>Herhangi iki test seçin:</translation>
    </message>
    <message>
        <source>请任意选择三个项目:</source>
        <translation>Herhangi üç test seçin:</translation>
    </message>
    <message>
        <source>确定检测%1 %2</source>
        <translation>%1 ve %2 test edilsin mi?</translation>
    </message>
    <message>
        <source>确定检测%1 %2 %3</source>
        <translation>%1, %2 ve %3 test edilsin mi?</translation>
    </message>
    <message>
        <source>请选择两个项目!</source>
        <translation>Lütfen iki test seçin!</translation>
    </message>
    <message>
        <source>请选择三个项目!</source>
        <translation>Lütfen üç test seçin!</translation>
    </message>
</context>
<context>
    <name>ServiceContact</name>
    <message>
        <source>请联系当地经销商</source>
        <translation>Lütfen yerel bayinize başvurun</translation>
    </message>
    <message>
        <source>或%1</source>
        <translation>veya %1</translation>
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
        <translation>*Klinik:</translation>
    </message>
    <message>
        <source>*手机号：</source>
        <translation>*Cep tel.:</translation>
    </message>
    <message>
        <source>*经销商公司名：</source>
        <translation>*Bayi:</translation>
    </message>
    <message>
        <source>提 交</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>请准确填写经销商公司名称，无经销商请填写“无”</source>
        <translation>Bayi firma adını tam yazın, bayi yoksa &quot;Yok&quot; yazın</translation>
    </message>
    <message>
        <source>请确认信息无误，以便货物正确送达</source>
        <translation>Ürünün doğru ulaşması için bilgileri kontrol edin</translation>
    </message>
    <message>
        <source>请输入信息！</source>
        <translation>Lütfen bilgileri girin!</translation>
    </message>
</context>
<context>
    <name>SetDebugDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
</context>
<context>
    <name>SettingUserInfoDialog</name>
    <message>
        <source>开启权限管理</source>
        <translation>Yetkileri etkinleştir</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>编辑账户</source>
        <translation>Hesapları düzenle</translation>
    </message>
    <message>
        <source>开启“账户管理”将开启设备登录权限功能，确认开启？</source>
        <translation>Hesap yönetimi bu cihazda oturum açmayı gerektirir. Etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Kayıt başarısız. Kontrol edip yeniden deneyin!</translation>
    </message>
    <message>
        <source>开启成功，重启后生效</source>
        <translation>Etkinleştirildi; yeniden başlatınca geçerli</translation>
    </message>
    <message>
        <source>关闭成功，重启后生效</source>
        <translation>Devre dışı; yeniden başlatınca geçerli</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Yönetici şifresini girin</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Yanlış şifre</translation>
    </message>
</context>
<context>
    <name>ShowLongPictureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Yetki</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>Yönetici</translation>
    </message>
    <message>
        <source>普通用户</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>请选择有效数据后重试！</source>
        <translation>Geçerli bir kayıt seçip yeniden deneyin!</translation>
    </message>
    <message>
        <source>确认删除当前行</source>
        <translation>Seçili satır silinsin mi?</translation>
    </message>
</context>
<context>
    <name>ShutDownDialog</name>
    <message>
        <source>请关闭电源</source>
        <translation>Lütfen gücü kapatın</translation>
    </message>
</context>
<context>
    <name>SingleUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>SoundSetDialog</name>
    <message>
        <source>静音</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Bip sesi</translation>
    </message>
</context>
<context>
    <name>SpecialUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>SpeciesAddDialog</name>
    <message>
        <source>猫</source>
        <translation>Kedi</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Köpek</translation>
    </message>
    <message>
        <source>马</source>
        <translation>At</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Süt ineği</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Sığır</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Tavşan</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Keçi</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Maymun</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Koyun</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Domuz</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Sıçan</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>请输入新增种类名称</source>
        <translation>Yeni türün adını girin</translation>
    </message>
    <message>
        <source>已有&apos;%1&apos;种类</source>
        <translation>&apos;%1&apos; türü zaten var</translation>
    </message>
    <message>
        <source>请输入新增种类:</source>
        <translation>Yeni tür:</translation>
    </message>
</context>
<context>
    <name>SpeciesDelDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>只有一种种类，不能删除</source>
        <translation>Yalnızca bir tür var; silinemez</translation>
    </message>
    <message>
        <source>确定删除&apos;%1&apos;种类</source>
        <translation>&apos;%1&apos; türü silinsin mi?</translation>
    </message>
</context>
<context>
    <name>SpeciesSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>增加种类</source>
        <translation>Tür ekle</translation>
    </message>
    <message>
        <source>删除种类</source>
        <translation>Tür sil</translation>
    </message>
    <message>
        <source>恢复出厂值</source>
        <translation>Fabrika değerleri</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Referans aralıkları</translation>
    </message>
    <message>
        <source>常用种类</source>
        <translation>Sık kullanılan türler</translation>
    </message>
    <message>
        <source>恢复出厂设置将重置所有种类</source>
        <translation>Fabrika ayarlarına dönmek tüm türleri sıfırlar</translation>
    </message>
    <message>
        <source>恢复中</source>
        <translation>Geri yükleniyor</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Geri yüklendi</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Geri yükleme başarısız</translation>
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
        <translation>Anestezi öncesi profil</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Acil bakım profili</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Sağlık kontrol profili</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Elektrolitler</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Karaciğer ve böbrek profili</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Karaciğer profili</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Böbrek profili</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Anestezi öncesi profil Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Kontrol profili (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Büyük hayvan profili</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Amonyak profili</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Kuş ve sürüngen profili</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>GLU, lipit ve HCY profili</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Pankreatit profili</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Kan gazı profili</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Diyabet profili</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Böbrek profili</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>At profili</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Elektrolitler (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Sağlık kontrol profili Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>Safra asidi profili</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Kapsamlı profil (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Kapsamlı profil (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Köpek enflamasyon profili</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Koagülasyon profili (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Kedi enflamasyon profili</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Enflamasyon profili</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Kapsamlı profil (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Kapsamlı profil (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Acil bakım (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Karaciğer profili (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Böbrek profili (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Anestezi öncesi Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>At profili (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Elektrolitler (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Kapsamlı profil (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Sağlık kontrol Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Sağlık kontrol (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Diyabet profili (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Kuş ve sürüngen (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Büyük hayvan (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Köpek enflamasyon (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Kedi enflamasyon (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Koagülasyon profili (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Karaciğer ve böbrek (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Enflamasyon profili (6+2)</translation>
    </message>
    <message>
        <source>大综合检查盘片(25+7)</source>
        <translation>Geniş kapsamlı profil (25+7)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Sağlık kontrol (13+4)</translation>
    </message>
    <message>
        <source>手术前检测盘片(7+3)</source>
        <translation>Anestezi öncesi (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Anestezi öncesi Plus (9+2)</translation>
    </message>
</context>
<context>
    <name>StartupFault</name>
    <message>
        <source>故障码：%1</source>
        <translation>Hata kodu: %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Lütfen yerel bayinize başvurun</translation>
    </message>
    <message>
        <source>或</source>
        <translation>veya</translation>
    </message>
    <message>
        <source>温馨提示：</source>
        <translation>Bilgi:</translation>
    </message>
    <message>
        <source>检测到当前环境温度低于15℃，建议在15℃以上使用仪器，以保证控制系统的正常工作。请点击是以继续操作。</source>
        <translation>Ortam sıcaklığı 15℃&apos;nin altında. Kontrol sisteminin doğru çalışması için cihazı 15℃&apos;nin üzerinde kullanın. Devam etmek için Evet&apos;e dokunun.</translation>
    </message>
</context>
<context>
    <name>SystemSettingDialog</name>
    <message>
        <source>生化设备信息</source>
        <translation>Biyokimya bilgisi</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>通  讯</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>声音设置</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>波特率设置</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source> 报告单 </source>
        <translation> Rapor </translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Numune tipi</translation>
    </message>
    <message>
        <source>恢复参数</source>
        <translation>Parametreleri sıfırla</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Veritabanı</translation>
    </message>
    <message>
        <source>操作设置</source>
        <translation>Kullanım</translation>
    </message>
    <message>
        <source>调  试</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Fabrika ayarı</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Kullanıcı yetkileri</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>LIS ayarları</translation>
    </message>
    <message>
        <source>定标修改</source>
        <translation>Kalibrasyonu düzenle</translation>
    </message>
    <message>
        <source>更新定标</source>
        <translation>Kalibrasyonu güncelle</translation>
    </message>
    <message>
        <source>触摸屏校准</source>
        <translation>Dokunmatik kalibrasyon</translation>
    </message>
    <message>
        <source>免疫设备信息</source>
        <translation>İmmünoloji bilgisi</translation>
    </message>
    <message>
        <source>试剂价格</source>
        <translation>Reaktif fiyatları</translation>
    </message>
    <message>
        <source>局域网设置</source>
        <translation>LAN ayarları</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>将恢复至出厂设置，是否恢复</source>
        <translation>Fabrika ayarlarına dönülecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>参数将恢复至出厂，是否恢复</source>
        <translation>Parametreler fabrika değerlerine dönecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Lütfen USB bellek takın</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>Kalibrasyon dosyası bulunamadı</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Dosya açılamıyor</translation>
    </message>
    <message>
        <source>文件解析失败</source>
        <translation>Dosya okunamıyor</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Güncelleme başarılı</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Dokunmatik ekran kalibrasyonu başlatılsın mı?</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>电机转速异常</source>
        <translation>Rotor hızı anormal</translation>
    </message>
    <message>
        <source>请关机重启仪器后，使用新盘片重新检测。</source>
        <translation>Cihazı kapatıp açın, ardından yeni bir diskle tekrar test edin.</translation>
    </message>
    <message>
        <source>光学窗口脏污</source>
        <translation>Optik pencere kirli</translation>
    </message>
    <message>
        <source>软件运行异常</source>
        <translation>Çalışma sırasında yazılım hatası</translation>
    </message>
    <message>
        <source>血样量不足，或微小凝块堵塞通道</source>
        <translation>Kan yetersiz veya küçük pıhtılar kanalı tıkıyor</translation>
    </message>
    <message>
        <source>请确认加样量充足、样本无凝块后，使用新盘片重新检测。</source>
        <translation>Numunenin yeterli ve pıhtısız olduğundan emin olun, ardından yeni bir diskle tekrar test edin.</translation>
    </message>
    <message>
        <source>样本与稀释液加反，或两者加样量不足</source>
        <translation>Numune ve sulandırıcı yer değiştirmiş veya miktarları yetersiz</translation>
    </message>
    <message>
        <source>请按说明书加入样本和稀释液后，使用新盘片重新检测。</source>
        <translation>Numune ve sulandırıcıyı kılavuza göre ekleyin, ardından yeni bir diskle tekrar test edin.</translation>
    </message>
    <message>
        <source>稀释液量不足</source>
        <translation>Sulandırıcı yetersiz</translation>
    </message>
    <message>
        <source>请加入足量稀释液后，使用新盘片重新检测。</source>
        <translation>Yeterli sulandırıcı ekleyin, ardından yeni bir diskle tekrar test edin.</translation>
    </message>
    <message>
        <source>盘片异常</source>
        <translation>Disk anormal</translation>
    </message>
    <message>
        <source>样本严重溶血</source>
        <translation>Numune ağır hemolizli</translation>
    </message>
    <message>
        <source>请重新采集样本后，使用新盘片重新检测。</source>
        <translation>Yeni numune alın, ardından yeni bir diskle tekrar test edin.</translation>
    </message>
    <message>
        <source>光源故障</source>
        <translation>Işık kaynağı arızası</translation>
    </message>
    <message>
        <source>样本严重脂血</source>
        <translation>Numune ağır lipemik</translation>
    </message>
    <message>
        <source>样本凝集或红细胞压积过高，堵塞通道</source>
        <translation>Pıhtılı numune veya yüksek hematokrit kanalı tıkıyor</translation>
    </message>
    <message>
        <source>请重新采集抗凝样本，或离心后取血浆，使用新盘片重新检测。</source>
        <translation>Yeni antikoagülanlı numune alın veya santrifüj edip plazmayı kullanın, ardından yeni bir diskle tekrar test edin.</translation>
    </message>
    <message>
        <source>盘片异常，疑似运输或储存温度超出2-8℃</source>
        <translation>Disk anormal: taşıma veya saklamada 2-8 °C dışına çıkmış olabilir mi?</translation>
    </message>
    <message>
        <source>请使用2-8℃储存的新盘片重新检测。</source>
        <translation>2-8 °C&apos;de saklanmış yeni bir diskle tekrar test edin.</translation>
    </message>
    <message>
        <source>稀释液过多</source>
        <translation>Sulandırıcı fazla</translation>
    </message>
    <message>
        <source>请按说明书加入定量稀释液后，使用新盘片重新检测。</source>
        <translation>Kılavuzdaki ölçülü sulandırıcı miktarını ekleyin, ardından yeni bir diskle tekrar test edin.</translation>
    </message>
    <message>
        <source>样本异常，干扰氨测试</source>
        <translation>Numune anomalisi amonyak testini bozuyor</translation>
    </message>
    <message>
        <source>全盘数值异常，疑似样本稀释超过1:1</source>
        <translation>Tüm diskte anormal değerler: numune 1:1&apos;den fazla mı sulandırıldı?</translation>
    </message>
    <message>
        <source>请使用未经稀释的样本，以新盘片重新检测。</source>
        <translation>Sulandırılmamış numune kullanın ve yeni bir diskle tekrar test edin.</translation>
    </message>
    <message>
        <source>软件异常</source>
        <translation>Yazılım hatası</translation>
    </message>
    <message>
        <source>检测数据异常</source>
        <translation>Test verileri anormal</translation>
    </message>
    <message>
        <source>温度异常</source>
        <translation>Sıcaklık anormal</translation>
    </message>
    <message>
        <source>请在15℃以上的环境中使用仪器，待温度稳定后使用新盘片重新检测。</source>
        <translation>Cihazı 15 °C&apos;nin üzerinde kullanın; sıcaklık sabitlenince yeni bir diskle tekrar test edin.</translation>
    </message>
    <message>
        <source>未检测到盘片</source>
        <translation>Disk algılanmadı</translation>
    </message>
    <message>
        <source>请放入盘片后重新检测。</source>
        <translation>Disk yerleştirip tekrar test edin.</translation>
    </message>
    <message>
        <source>检测异常中止</source>
        <translation>Test anormal şekilde durdu</translation>
    </message>
    <message>
        <source>检测已取消</source>
        <translation>Test iptal edildi</translation>
    </message>
    <message>
        <source>本次检测已取消，已使用的盘片不能再次检测。</source>
        <translation>Bu test iptal edildi. Kullanılmış disk yeniden test edilemez.</translation>
    </message>
    <message>
        <source>每月保养提醒</source>
        <translation>Aylık bakım hatırlatması</translation>
    </message>
    <message>
        <source>请用清洁海绵擦拭光学窗口和仓门，以保证检测结果准确。</source>
        <translation>Sonuçların doğru kalması için optik pencereyi ve çekmeceyi temizlik süngeriyle silin.</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Hata kodu: %1</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测。</source>
        <translation>Lütfen yeni bir diskle tekrar test edin.</translation>
    </message>
    <message>
        <source>故障重复出现，请联系售后服务。</source>
        <translation>Hata tekrarlandı. Lütfen teknik servise başvurun.</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Test başarısız</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测，如故障仍然出现，请联系售后服务。</source>
        <translation>Lütfen yeni bir diskle tekrar test edin. Hata sürerse teknik servise başvurun.</translation>
    </message>
    <message>
        <source>请联系售后服务。</source>
        <translation>Lütfen teknik servise başvurun.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Evet</translation>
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
        <translation>Dokunmatik kalibrasyon</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>触摸存在偏移，请重新校准！</source>
        <translation>Dokunma kaymış. Lütfen yeniden kalibre edin!</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Ekran kalibrasyonu başlatılsın mı?</translation>
    </message>
</context>
<context>
    <name>TsCalibrateDialog</name>
    <message>
        <source>请等待......</source>
        <translation>Lütfen bekleyin......</translation>
    </message>
    <message>
        <source>放开后继续</source>
        <translation>Devam etmek için bırakın</translation>
    </message>
    <message>
        <source>校准失败，请重新点取红色方块</source>
        <translation>Kalibrasyon başarısız. Kırmızı kareye yeniden dokunun</translation>
    </message>
    <message>
        <source>点取红色方块</source>
        <translation>Kırmızı kareye dokunun</translation>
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
        <translation>Geri</translation>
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
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>UnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>所有项目</source>
        <translation>Tüm testler</translation>
    </message>
    <message>
        <source>特殊项目</source>
        <translation>Özel testler</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>数据线</source>
        <translation>Kablo</translation>
    </message>
    <message>
        <source>网  络</source>
        <translation>Bulut</translation>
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
        <translation>Yükleme tamamlandı!</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Veri kablosu bağlı değil!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Ağı iletişim sayfasından ayarlayın</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Hedef ağa bağlı değil!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Yükleme zaman aşımı!</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>请输入1~10位字符</source>
        <translation>1-10 karakter girin</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>1-10 rakam girin</translation>
    </message>
    <message>
        <source>管理员账户</source>
        <translation>Yönetici hesabı</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Şifreyi onayla</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>Hesap boş olamaz. Kontrol edip yeniden deneyin!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>Şifre boş olamaz. Kontrol edip yeniden deneyin!</translation>
    </message>
    <message>
        <source>两次输入的密码不一致，请确认后重试！</source>
        <translation>İki şifre farklı. Kontrol edip yeniden deneyin!</translation>
    </message>
    <message>
        <source>该账户已存在，请确认后重试！</source>
        <translation>Bu hesap zaten var. Kontrol edip yeniden deneyin!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Kayıt başarısız. Kontrol edip yeniden deneyin!</translation>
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
        <translation>Şifre değiştir</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>1-10 rakam</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>Hesap boş olamaz, kontrol edin!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>Şifre boş olamaz, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>账户和密码不匹配，请确认后重试！</source>
        <translation>Hesap ve şifre eşleşmiyor, kontrol edin!</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Yönetici şifresini girin</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Yanlış şifre</translation>
    </message>
</context>
<context>
    <name>VXLWiFiButton</name>
    <message>
        <source>已连接</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Bekleyin</translation>
    </message>
    <message>
        <source>安全</source>
        <translation>Güvenli</translation>
    </message>
    <message>
        <source>开放</source>
        <translation>Açık</translation>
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
        <translation>Plazma</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Tam kan</translation>
    </message>
</context>
<context>
    <name>WiFiConfigureDialog</name>
    <message>
        <source>没有连接网络</source>
        <translation>Ağ bağlantısı yok</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>搜 索</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>密码错误!请重新连接!</source>
        <translation>Yanlış şifre! Yeniden bağlanın!</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Sunucuya bağlandı</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Ağ bağlantısı kesildi</translation>
    </message>
    <message>
        <source>未搜索到无线网络</source>
        <translation>Wi-Fi ağı bulunamadı</translation>
    </message>
</context>
<context>
    <name>WiFiPasswordDialog</name>
    <message>
        <source>删除网络</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Şifreyi girin</translation>
    </message>
</context>
<context>
    <name>myMessageBox</name>
    <message>
        <source>是</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Sonraki</translation>
    </message>
</context>
<context>
    <name>myMessageBoxtwo</name>
    <message>
        <source>是</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>netlisDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Bağlan</translation>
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
        <translation>Cihaz IP:</translation>
    </message>
    <message>
        <source>目标IP:</source>
        <translation>Hedef IP:</translation>
    </message>
    <message>
        <source>目标端口号:</source>
        <translation>Hedef port:</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>Otomatik IP</translation>
    </message>
    <message>
        <source>请稍候</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>设备未检测到可用IP</source>
        <translation>Cihaz kullanılabilir IP bulamadı</translation>
    </message>
    <message>
        <source>请输入端口号!</source>
        <translation>Lütfen port numarasını girin!</translation>
    </message>
    <message>
        <source>请输入目标IP地址!</source>
        <translation>Lütfen hedef IP adresini girin!</translation>
    </message>
    <message>
        <source>设备IP格式不正确!</source>
        <translation>Cihaz IP biçimi yanlış!</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>成功连接至目标地址！</source>
        <translation>Hedef adrese bağlandı!</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>未连接至目标地址！ </source>
        <translation>Hedef adrese bağlı değil! </translation>
    </message>
    <message>
        <source>有线网络已关闭：无线网络已连接</source>
        <translation>Kablolu bağlantı kapalı: ağ Wi-Fi üzerinden</translation>
    </message>
</context>
<context>
    <name>netsetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Geri</translation>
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
        <translation>Yükleme tamamlandı!</translation>
    </message>
</context>
<context>
    <name>queryDialog</name>
    <message>
        <source>病  历  号：</source>
        <translation>Dosya no:</translation>
    </message>
</context>
<context>
    <name>testLanguageCustomDialog</name>
    <message>
        <source>英文</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Çince</translation>
    </message>
</context>
<context>
    <name>updateInterface</name>
    <message>
        <source>更新说明</source>
        <translation>Sürüm notları</translation>
    </message>
</context>
</TS>
