<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>A4Page</name>
    <message>
        <source>打印中</source>
        <translation>Imprimiendo</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>英式单位</source>
        <translation>Unidades convencionales</translation>
    </message>
    <message>
        <source>国际单位</source>
        <translation>Unidades SI</translation>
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
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>BunSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>系数:</source>
        <translation>Factor:</translation>
    </message>
    <message>
        <source>系数无效，请重新输入</source>
        <translation>Factor no válido, vuelva a introducirlo</translation>
    </message>
    <message>
        <source>如果修改定标系数</source>
        <translation>Si se modifican los factores de calibración,</translation>
    </message>
    <message>
        <source>需要重新做质控检测</source>
        <translation>hay que repetir los controles CC</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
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
        <translation>Cancelando el análisis, espere</translation>
    </message>
</context>
<context>
    <name>CheckCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Imprimir prueba</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Nombre de la clínica</translation>
    </message>
    <message>
        <source>种类设置</source>
        <translation>Especies</translation>
    </message>
    <message>
        <source>单  位</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>项目语言</source>
        <translation>Idioma de pruebas</translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>No se encontró impresora externa</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Vuelva a conectar el cable de la impresora</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Sin papel, cambie el rollo</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>是否提交补盘申请？</source>
        <translation>¿Solicitar un disco de reposición?</translation>
    </message>
    <message>
        <source>提交中</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>提交成功！</source>
        <translation>¡Enviado!</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>¿Cancelar el análisis? ¡El disco quedará inutilizable!</translation>
    </message>
    <message>
        <source>请联系当地经销商申请补盘。</source>
        <translation>Solicite un disco de reposición a su distribuidor local.</translation>
    </message>
    <message>
        <source>请联系</source>
        <translation>Contacte con </translation>
    </message>
    <message>
        <source>或当地经销商申请补盘。</source>
        <translation> o con su distribuidor local para un disco de reposición.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>El equipo está sin conexión y no puede enviar. Solicite un disco de reposición a su distribuidor local y conéctese en [Ajustes]-[Comunicación] para enviar la próxima vez.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系%1或当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>El equipo está sin conexión y no puede enviar. Solicite un disco de reposición a %1 o a su distribuidor local y conéctese en [Ajustes]-[Comunicación] para enviar la próxima vez.</translation>
    </message>
    <message>
        <source>未提交成功，请联系当地经销商申请补盘。</source>
        <translation>Error de envío. Solicite un disco de reposición a su distribuidor local.</translation>
    </message>
    <message>
        <source>未提交成功，请联系</source>
        <translation>Error de envío. Contacte con </translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>宠物种类:</source>
        <translation>Especie:</translation>
    </message>
    <message>
        <source>宠物昵称:</source>
        <translation>Paciente:</translation>
    </message>
    <message>
        <source>病历号:</source>
        <translation>N.º:</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Muestra:</translation>
    </message>
    <message>
        <source>宠物性别:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>宠物年龄:</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>检测时间:</source>
        <translation>Analizado:</translation>
    </message>
    <message>
        <source>样本状态:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>↑↓</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Rango ref.</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>备注：样本混匀不充分，结果仅供参考</source>
        <translation>Nota: muestra mal mezclada; resultados solo orientativos</translation>
    </message>
    <message>
        <source>备注：检测过程中温度异常，结果仅供参考</source>
        <translation>Nota: temperatura anómala durante el análisis; resultados solo orientativos</translation>
    </message>
    <message>
        <source>样本是否使用EDTA抗凝管采集？</source>
        <translation>¿Se tomó la muestra en tubo EDTA?</translation>
    </message>
    <message>
        <source>备注：EDTA抗凝样本，结果仅供参考</source>
        <translation>Nota: muestra EDTA; resultados solo orientativos</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Retire el disco</translation>
    </message>
</context>
<context>
    <name>ChkTypeSelectDialog</name>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Preanestésico (7+3)</translation>
    </message>
    <message>
        <source>电解质内部检测盘片</source>
        <translation>Disco interno de electrolitos</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>¡No hay registros!</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>导  出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>删  除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Inserte una memoria USB</translation>
    </message>
    <message>
        <source>文件已经存在，是否替换现有文件</source>
        <translation>El archivo ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>确定删除?</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>删除后无法恢复</source>
        <translation>No se puede deshacer</translation>
    </message>
    <message>
        <source>设备将会重启</source>
        <translation>El equipo se reiniciará</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Eliminado</translation>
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
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>DateTimeSelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Inicio:</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>自动同步</source>
        <translation>Sincr. auto</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Hora:</translation>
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
        <translation>La fecha y la hora del sistema son incorrectas. Ajuste la fecha y la hora actuales.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>¡Guardado!</translation>
    </message>
</context>
<context>
    <name>DebugAgingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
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
        <translation>Aceptar</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizar</translation>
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
        <translation>Última sincr. servidor: %1</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>N.º de equipo:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configure la red en la página de comunicación</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>El archivo de actualización aún no se ha descargado. Actualice más tarde.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>¡Ya tiene la última versión!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Red desconectada. Vuelva a conectarse.</translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>Nueva versión disponible, actualice</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>¡Actualización correcta!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>¡Error de actualización!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Sin aceptar la política de privacidad no se pueden subir resultados al servidor. ¿Aceptarla?</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Comprimiendo</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Subiendo</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>¡Error al subir!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>¡Subida correcta!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>¡Tiempo de subida agotado!</translation>
    </message>
</context>
<context>
    <name>DialogRebootTip</name>
    <message>
        <source>取 消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>您已开机超过24小时,设备将在倒计时结束后自动重启。如不想重启，请及时点击取消</source>
        <translation>El analizador lleva más de 24 horas encendido y se reiniciará al terminar la cuenta atrás. Para evitarlo, pulse Cancelar.</translation>
    </message>
    <message>
        <source>倒计时:%1</source>
        <translation>Cuenta atrás: %1</translation>
    </message>
</context>
<context>
    <name>DiscCodeDialog</name>
    <message>
        <source>建议使用抗凝血浆、血清
溶血样本可能导致异常结果</source>
        <translation>Se aconseja plasma anticoagulado o suero
Las muestras hemolizadas pueden dar resultados anómalos</translation>
    </message>
    <message>
        <source>建议使用肝素锂抗凝管采血
采血后立即检测
无需添加稀释液
请勿使用溶血样本</source>
        <translation>Extraer en tubos de heparina de litio
Analizar justo después de la extracción
No necesita diluyente
No usar muestras hemolizadas</translation>
    </message>
    <message>
        <source>样本：请使用血浆或血清
样本加样量：100uL
样本制备完成后请立即检测</source>
        <translation>Muestra: plasma o suero
Volumen: 100uL
Analizar en cuanto la muestra esté lista</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>请扫描盘片信息</source>
        <translation>Escanee el código del disco</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Código de error: 0212</translation>
    </message>
    <message>
        <source>盘片已过期,请更换盘片</source>
        <translation>El disco está caducado. Use otro disco.</translation>
    </message>
    <message>
        <source>当前软件版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成软件升级。</source>
        <translation>El software no está actualizado. Actualícelo en Ajustes → Información del equipo.</translation>
    </message>
    <message>
        <source>演示二维码无法使用，请重新扫描</source>
        <translation>No se puede usar un código de demostración. Escanee de nuevo.</translation>
    </message>
    <message>
        <source>请扫描铝箔袋上二维码</source>
        <translation>Escanee el código de la bolsa de aluminio</translation>
    </message>
    <message>
        <source>盘片二维码已使用过,请勿重复扫描</source>
        <translation>Este código de disco ya se ha usado. No lo escanee de nuevo.</translation>
    </message>
    <message>
        <source>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</source>
        <translation>El hardware 1 no está actualizado. Actualícelo en Ajustes → Información del equipo.</translation>
    </message>
    <message>
        <source>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</source>
        <translation>El hardware 2 no está actualizado. Actualícelo en Ajustes → Información del equipo.</translation>
    </message>
    <message>
        <source>首次使用“凝血四项检测盘片”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Antes del primer disco de coagulación de 4 pruebas, ajuste el equipo con el disco de ajuste a según sus instrucciones.</translation>
    </message>
    <message>
        <source>首次使用“凝血检查盘片(4)”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Antes del primer disco de coagulación (4), ajuste el equipo con el disco de ajuste a según sus instrucciones.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Código no válido. Escanee de nuevo.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;?</source>
        <translation>¿Analizar «%1»?</translation>
    </message>
</context>
<context>
    <name>EnglishQuenorPinyin</name>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Símbolos</translation>
    </message>
</context>
<context>
    <name>ErrInfoDialog</name>
    <message>
        <source>错误码:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>N.º historia</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Paciente</translation>
    </message>
    <message>
        <source>宠物性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Castrado</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>第 一 步</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>第 二 步</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>第 三 步</source>
        <translation>Paso 3</translation>
    </message>
</context>
<context>
    <name>ImmCardCheck</name>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>¿Se incubó la tarjeta fuera del analizador a 37 °C durante 15 minutos?
(Respete estrictamente este tiempo o el análisis puede fallar.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>¿Se incubó la tarjeta fuera del analizador a 37 °C durante 10 minutos?
(Respete estrictamente este tiempo o el análisis puede fallar.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>¿Se incubó la tarjeta a temperatura ambiente 10 minutos tras añadir la muestra?
(Respete estrictamente este tiempo o el análisis puede fallar.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>¿Se incubó la tarjeta a temperatura ambiente 15 minutos tras añadir la muestra?
(Respete estrictamente este tiempo o el análisis puede fallar.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测
再室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>¿Protegido de la luz, diluyente incubado 5 min, muestra añadida
y luego 10 minutos a temperatura ambiente?
(Respete estrictamente este tiempo o el análisis puede fallar.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外孵育%1分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>¿Se incubó la tarjeta fuera del analizador durante %1 minutos?
(Respete estrictamente este tiempo o el análisis puede fallar.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>¿Protegido de la luz, diluyente incubado 5 min antes de añadir la muestra?
(Respete estrictamente este tiempo o el análisis puede fallar.)</translation>
    </message>
    <message>
        <source>犬C-反应蛋白</source>
        <translation>Proteína C reactiva canina</translation>
    </message>
    <message>
        <source>猫血清淀粉样蛋白A</source>
        <translation>Amiloide A sérico felino</translation>
    </message>
    <message>
        <source>犬瘟热病毒抗体</source>
        <translation>Anticuerpos contra el virus del moquillo</translation>
    </message>
    <message>
        <source>犬细小病毒抗体</source>
        <translation>Anticuerpos contra el parvovirus canino</translation>
    </message>
    <message>
        <source>猫瘟热病毒抗体</source>
        <translation>Anticuerpos contra el virus de la panleucopenia felina</translation>
    </message>
    <message>
        <source>猫疱疹病毒抗体</source>
        <translation>Anticuerpos contra el herpesvirus felino</translation>
    </message>
    <message>
        <source>猫杯状病毒抗体</source>
        <translation>Anticuerpos contra el calicivirus felino</translation>
    </message>
    <message>
        <source>犬细小病毒</source>
        <translation>Parvovirus canino</translation>
    </message>
    <message>
        <source>犬瘟热病毒</source>
        <translation>Virus del moquillo canino</translation>
    </message>
    <message>
        <source>犬冠状病毒</source>
        <translation>Coronavirus canino</translation>
    </message>
    <message>
        <source>犬孕酮</source>
        <translation>Progesterona canina</translation>
    </message>
    <message>
        <source>猫胰腺特异性脂肪酶</source>
        <translation>Lipasa pancreática específica felina</translation>
    </message>
    <message>
        <source>犬胰腺特异性脂肪酶</source>
        <translation>Lipasa pancreática específica canina</translation>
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
        <translation>Virus de la panleucopenia felina</translation>
    </message>
    <message>
        <source>犬总甲状腺素</source>
        <translation>Tiroxina total canina</translation>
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
        <translation>Cortisol</translation>
    </message>
    <message>
        <source>对称二甲基精氨酸</source>
        <translation>Dimetilarginina simétrica</translation>
    </message>
    <message>
        <source>猫白血病抗原</source>
        <translation>Antígeno del virus de la leucemia felina</translation>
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
        <translation>Cancelando el análisis, espere</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>¿Cancelar el análisis? ¡Una vez confirmado, la tarjeta queda inutilizada!</translation>
    </message>
</context>
<context>
    <name>ImmCheckResultDialog</name>
    <message>
        <source>0401 通讯故障</source>
        <translation>0401 Error de comunicación</translation>
    </message>
    <message>
        <source>0402 通讯线已断开，请重新连接</source>
        <translation>0402 Cable desconectado, vuelva a conectarlo</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Especie: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Propietario: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>N.º historia: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Edad: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Tipo de muestra: %1</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Lote tarjeta: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretación</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Interpretación del resultado de %1</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Hora: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Analizado por: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Revisado por: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Resultado válido solo para esta muestra</translation>
    </message>
    <message>
        <source>是否继续“快速检测”？</source>
        <translation>¿Continuar con la prueba rápida?</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Código de error: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Cable desconectado, vuelva a conectarlo</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Informe de inmunología</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Especie: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Propietario: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>N.º historia: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Edad: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Tipo de muestra: %1</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Lote tarjeta: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Enviado:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Analizado: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Impreso: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Rango de referencia</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Nota: como el diagnóstico de cada caso es complejo e individual, esta interpretación es solo orientativa y no es la única base para un diagnóstico.</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Remitente:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Analizado por:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Revisado por:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Nota: resultado válido solo para esta muestra</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Infección leve</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Infección moderada</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Infección grave</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Inflamación</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Infección severa</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Nivel de anticuerpos bajo</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Nivel de anticuerpos medio</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Nivel de anticuerpos alto</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Positivo débil</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Positivo fuerte</translation>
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
        <translation>Elevado</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Normal bajo</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Sospechoso</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP normal</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Sospecha de disfunción cardíaca, se aconsejan más pruebas</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Se aconseja ampliar el estudio cardíaco</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Disfunción corticosuprarrenal, valorar con otras pruebas</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Disfunción corticosuprarrenal, valorar con la clínica y otros resultados</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Sospecha de alteración renal (ampliar estudio)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Enfermedad renal probable</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Riesgo alto de infección (ampliar estudio)</translation>
    </message>
    <message>
        <source>&lt;%1mg/L 正常</source>
        <translation>&lt;%1mg/L Normal</translation>
    </message>
    <message>
        <source>%1-%2mg/L 轻度感染</source>
        <translation>%1-%2mg/L Infección leve</translation>
    </message>
    <message>
        <source>%1-%2mg/L 中度感染</source>
        <translation>%1-%2mg/L Infección moderada</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 重度感染</source>
        <translation>&gt;%1mg/L Infección grave</translation>
    </message>
    <message>
        <source>%1-%2mg/L 观察期</source>
        <translation>%1-%2mg/L Observación</translation>
    </message>
    <message>
        <source>%1-%2mg/L 炎症期</source>
        <translation>%1-%2mg/L Inflamación</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 严重感染</source>
        <translation>&gt;%1mg/L Infección severa</translation>
    </message>
    <message>
        <source>&lt;%1IU/L 阴性</source>
        <translation>&lt;%1IU/L Negativo</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平低</source>
        <translation>%1-%2IU/L Nivel de anticuerpos bajo</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平中等</source>
        <translation>%1-%2IU/L Nivel de anticuerpos medio</translation>
    </message>
    <message>
        <source>≥%1IU/L 抗体水平高</source>
        <translation>≥%1IU/L Nivel de anticuerpos alto</translation>
    </message>
    <message>
        <source>≤%1ug/mL 阴性</source>
        <translation>≤%1ug/mL Negativo</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 弱阳性</source>
        <translation>&gt;%1ug/mL Positivo débil</translation>
    </message>
    <message>
        <source>≥%1ug/mL 阳性</source>
        <translation>≥%1ug/mL Positivo</translation>
    </message>
    <message>
        <source>≥%1ug/mL 强阳性</source>
        <translation>≥%1ug/mL Positivo fuerte</translation>
    </message>
    <message>
        <source>&lt;%1ug/L 正常</source>
        <translation>&lt;%1ug/L Normal</translation>
    </message>
    <message>
        <source>%1-%2ug/L 偏高</source>
        <translation>%1-%2ug/L Elevado</translation>
    </message>
    <message>
        <source>%1-%2ug/L 阳性</source>
        <translation>%1-%2ug/L Positivo</translation>
    </message>
    <message>
        <source>&gt;%1ug/L 强阳性</source>
        <translation>&gt;%1ug/L Positivo fuerte</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 阳性</source>
        <translation>&gt;%1ug/mL Positivo</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 强阳性</source>
        <translation>&gt;%1ug/mL Positivo fuerte</translation>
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
        <translation>&lt;%1nmol/L Bajo</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常偏低</source>
        <translation>%1-%2nmol/L Normal bajo</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常</source>
        <translation>%1-%2nmol/L Normal</translation>
    </message>
    <message>
        <source>&gt;%1nmol/L 偏高</source>
        <translation>&gt;%1nmol/L Elevado</translation>
    </message>
    <message>
        <source>&lt;%1pmol/L B型脑钠肽前体浓度正常</source>
        <translation>&lt;%1pmol/L NT-proBNP normal</translation>
    </message>
    <message>
        <source>%1-%2pmol/L 心功能异常 浓度含量较高建议进一步检查</source>
        <translation>%1-%2pmol/L Disfunción cardíaca, nivel alto, se aconsejan más pruebas</translation>
    </message>
    <message>
        <source>&gt;%1pmol/L 阳性</source>
        <translation>&gt;%1pmol/L Positivo</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 肾上腺皮质功能异常，建议结合其它检查仪器判断</source>
        <translation>&lt;%1ng/mL Disfunción corticosuprarrenal, se aconseja valorar con otras pruebas</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 正常</source>
        <translation>%1-%2ng/mL Normal</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断</source>
        <translation>&gt;%1ng/mL Disfunción corticosuprarrenal, se aconseja valorar con la clínica y otros resultados</translation>
    </message>
    <message>
        <source>&lt;%1ug/dL 阴性</source>
        <translation>&lt;%1ug/dL Negativo</translation>
    </message>
    <message>
        <source>%1-%2ug/dL 疑似肾脏异常（建议进一步检查）</source>
        <translation>%1-%2ug/dL Sospecha de alteración renal (se aconseja ampliar estudio)</translation>
    </message>
    <message>
        <source>&gt;%1ug/dL 患肾脏疾病可能性高</source>
        <translation>&gt;%1ug/dL Enfermedad renal probable</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 阴性</source>
        <translation>&lt;%1ng/mL Negativo</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 感染风险高(需进一步检查)</source>
        <translation>%1-%2ng/mL Riesgo alto de infección (ampliar estudio)</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 阳性</source>
        <translation>&gt;%1ng/mL Positivo</translation>
    </message>
    <message>
        <source>请联系当地经销商或%1</source>
        <translation>Contacte con su distribuidor local o con %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Contacte con su distribuidor local</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Prueba: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Resultado: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Interpretación: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Hora del informe: %1</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请扫描检测卡信息</source>
        <translation>Escanee el código de la tarjeta</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Código de error: 0212</translation>
    </message>
    <message>
        <source>检测卡已过期,请更换检测卡</source>
        <translation>Tarjeta caducada. Use otra tarjeta.</translation>
    </message>
    <message>
        <source>检测卡二维码已使用过,请勿重复扫描</source>
        <translation>Este código de tarjeta ya se ha usado. No lo escanee de nuevo.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Código no válido. Escanee de nuevo.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;</source>
        <translation>¿Analizar «%1»?</translation>
    </message>
</context>
<context>
    <name>ImmDeviceInfoDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Subir</translation>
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
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>N.º de equipo:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configure la red en la página de comunicación</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>El archivo de actualización aún no se ha descargado. Actualice más tarde.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>¡Ya tiene la última versión!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Red desconectada. Vuelva a conectarse.</translation>
    </message>
    <message>
        <source>免疫硬件发现新版本,请更新</source>
        <translation>Nueva versión del hardware de inmunología, actualice</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>¡Actualización correcta!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>¡Error de actualización!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>Cable de comunicación desconectado. ¡Vuelva a conectarlo!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>¡Error de comunicación!</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Comprimiendo</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Subiendo</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>¡Error al subir!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>¡Subida correcta!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>¡Tiempo de subida agotado!</translation>
    </message>
</context>
<context>
    <name>ImmFaultBox</name>
    <message>
        <source>故障码：0401</source>
        <translation>Código de error: 0401</translation>
    </message>
    <message>
        <source>通讯故障</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Código de error: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Cable desconectado, vuelva a conectarlo</translation>
    </message>
    <message>
        <source>故障码：0004</source>
        <translation>Código de error: 0004</translation>
    </message>
    <message>
        <source>请联系当地经销商或</source>
        <translation>Contacte con su distribuidor local o</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Contacte con su distribuidor local</translation>
    </message>
    <message>
        <source>故障码：0405</source>
        <translation>Código de error: 0405</translation>
    </message>
    <message>
        <source>故障码：0406</source>
        <translation>Código de error: 0406</translation>
    </message>
    <message>
        <source>故障码：0407</source>
        <translation>Código de error: 0407</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Abriendo bandeja...</translation>
    </message>
    <message>
        <source>请将检测卡放入机器</source>
        <translation>Introduzca la tarjeta en el analizador</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Cerrando bandeja...</translation>
    </message>
</context>
<context>
    <name>ImmPatientInformationDialog</name>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>¿Cancelar el análisis? ¡Una vez confirmado, la tarjeta queda inutilizada!</translation>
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
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Sangre entera</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Suero</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>粪  便</source>
        <translation>Heces</translation>
    </message>
    <message>
        <source>结膜上皮细胞 </source>
        <translation>Células conjuntivales</translation>
    </message>
    <message>
        <source>口腔上皮细胞 </source>
        <translation>Células bucales</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Sangre entera</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Suero</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>粪便</source>
        <translation>Heces</translation>
    </message>
    <message>
        <source>结膜上皮细胞</source>
        <translation>Células epiteliales conjuntivales</translation>
    </message>
    <message>
        <source>口腔上皮细胞</source>
        <translation>Células epiteliales bucales</translation>
    </message>
</context>
<context>
    <name>InHubSettingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automático</translation>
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
        <translation>Puerto</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请输入质控品批号:</source>
        <translation>Lote del control:</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>¿Cancelar el análisis? ¡El disco ya no podrá usarse!</translation>
    </message>
</context>
<context>
    <name>InputPasswordDialog</name>
    <message>
        <source>确 定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Contraseña incorrecta</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>生化检测</source>
        <translation>Bioquímica</translation>
    </message>
    <message>
        <source>免疫检测</source>
        <translation>Inmunología</translation>
    </message>
    <message>
        <source>新品介绍</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>生产老化</source>
        <translation>Rodaje</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Envejecimiento</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Info de error</translation>
    </message>
    <message>
        <source>故障码:%1</source>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>免疫设备开机报错</source>
        <translation>Error de arranque del módulo de inmunología </translation>
    </message>
    <message>
        <source>是否退出程序并关机？</source>
        <translation>¿Salir y apagar el analizador?</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>软件发现新版本,请更新</source>
        <translation>Nueva versión de software disponible, actualice</translation>
    </message>
    <message>
        <source>硬件1发现新版本,请更新</source>
        <translation>Nuevo firmware de placa base disponible, actualice</translation>
    </message>
    <message>
        <source>硬件2发现新版本,请更新</source>
        <translation>Nuevo firmware FPGA disponible, actualice</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Software: </translation>
    </message>
    <message>
        <source>硬件1</source>
        <translation>Placa base: </translation>
    </message>
    <message>
        <source>硬件2</source>
        <translation>FPGA: </translation>
    </message>
    <message>
        <source>免疫硬件</source>
        <translation>Módulo de inmunología: </translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>nueva versión disponible, actualice</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>¡Actualización correcta!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>¡Error de actualización!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>El cable está desconectado. ¡Vuelva a conectarlo!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>¡Error de comunicación!</translation>
    </message>
    <message>
        <source>扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；</source>
        <translation>Error del escáner. Reconecte el escáner externo; reinicie el equipo si es el integrado.</translation>
    </message>
    <message>
        <source>故障码：0302</source>
        <translation>Código de error: 0302</translation>
    </message>
    <message>
        <source>检测进行中，无法做质控</source>
        <translation>Hay un análisis en curso; no se puede hacer CC</translation>
    </message>
    <message>
        <source>确认进行质控检测？</source>
        <translation>¿Iniciar un análisis CC?</translation>
    </message>
    <message>
        <source>如做生化检测请返回主界面</source>
        <translation>Para un análisis de bioquímica, vuelva a la pantalla principal</translation>
    </message>
    <message>
        <source>当前硬件版本1不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1升级。</source>
        <translation>El firmware del hardware 1 no está actualizado. Actualícelo en «Ajustes del sistema» → «Información del equipo».</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Sin papel, cambie el rollo</translation>
    </message>
</context>
<context>
    <name>Net3GConfigureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>连  接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>没有连接网络</source>
        <translation>Sin conexión de red</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Conectado al servidor</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Error de conexión de red</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Conexión de red perdida</translation>
    </message>
    <message>
        <source>已拨号，未连接至服务器</source>
        <translation>Línea activa, sin servidor</translation>
    </message>
</context>
<context>
    <name>NetworkSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>无线局域网</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>蜂窝网络</source>
        <translation>Red móvil</translation>
    </message>
</context>
<context>
    <name>NotStoredBox</name>
    <message>
        <source>结果未保存</source>
        <translation>Resultado no guardado</translation>
    </message>
    <message>
        <source>数据库写入失败</source>
        <translation>Error al escribir en la base de datos</translation>
    </message>
    <message>
        <source>请打印或抄录本次结果</source>
        <translation>Imprima o anote este resultado</translation>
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
        <translation>Aceptar</translation>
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
        <translation>La entrada no puede superar %1</translation>
    </message>
</context>
<context>
    <name>OperateSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>撕蓝膜提示</source>
        <translation>Aviso de película</translation>
    </message>
    <message>
        <source>水盒盘提示</source>
        <translation>Aviso de bandeja de agua</translation>
    </message>
    <message>
        <source>样本离心提示</source>
        <translation>Aviso de centrifugado</translation>
    </message>
</context>
<context>
    <name>OrganizationCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>医院名称：</source>
        <translation>Clínica:</translation>
    </message>
    <message>
        <source>手机号：</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>经销商公司名：</source>
        <translation>Distribuidor:</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Abriendo bandeja...</translation>
    </message>
    <message>
        <source>请将盘片放入机器</source>
        <translation>Coloque el disco en la bandeja</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Cerrando bandeja...</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Contacte con su distribuidor local</translation>
    </message>
    <message>
        <source>或</source>
        <translation>o</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商。</source>
        <translation>0304 Fallo de hardware. Si el error se repite, detenga el análisis y contacte con su distribuidor local.</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商或service@vextal.com。</source>
        <translation>0304 Fallo de hardware. Si el error se repite, detenga el análisis y contacte con su distribuidor local o con service@vextal.com.</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       INFORME DE BIOQUÍMICA</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Especie: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Propietario: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>N.º historia: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Edad: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Muestra: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Lote disco: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Hora del informe: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Analizado por: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Revisado por: </translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Informe de bioquímica</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>Informe CC</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Especie: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Propietario: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>N.º historia: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Edad: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Muestra: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Lote disco: %1</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Lote control: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Enviado: </translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Analizado: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Impreso: %1</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Retire el disco</translation>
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
        <translation>Infección leve</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Infección moderada</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Infección grave</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Inflamación</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Infección severa</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Nivel de anticuerpos bajo</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Nivel de anticuerpos medio</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Nivel de anticuerpos alto</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Positivo débil</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Positivo fuerte</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Elevado</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Normal bajo</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打  印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Subir por cable</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Subir a la nube</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>Subir al LIS</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>Hub LAN</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>No se encontró impresora externa</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Vuelva a conectar el cable de la impresora</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Sin papel, cambie el rollo</translation>
    </message>
    <message>
        <source>打印完成</source>
        <translation>Impresión completada</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>¿Imprimir el informe de resultados?</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>¡No hay cable de datos conectado!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>¡Subida completada!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configure la red en la página de comunicación</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>¡No conectado a la red de destino!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>¡No conectado a la red de destino!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>¡Tiempo de subida agotado!</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Nota: como el diagnóstico de cada caso es complejo e individual, esta interpretación es solo orientativa y no es la única base para un diagnóstico.</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Especie: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Propietario: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>N.º historia: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Edad: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Tipo de muestra: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Enviado:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Analizado: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Impreso: %1</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Remitente:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Analizado por:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Revisado por:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Nota: resultado válido solo para esta muestra</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significado clínico</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Lote disco: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Rango ref.</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretación</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>备    注：%1</source>
        <translation>Observaciones: %1</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Informe de inmunología</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Lote tarjeta: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Sin aceptar la política de privacidad no se pueden subir resultados al servidor. ¿Aceptarla?</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Subiendo</translation>
    </message>
</context>
<context>
    <name>PanelTypeHelpDialog</name>
    <message>
        <source>跳  过</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>上 一 步</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>盘片是否已撕掉蓝色膜?</source>
        <translation>¿Se ha retirado la película azul del disco?</translation>
    </message>
    <message>
        <source>释放稀释液</source>
        <translation>Liberar el diluyente</translation>
    </message>
    <message>
        <source>将盘片平放在桌面上，用拇指按压稀释液按钮，直到听到“咔”的一声，稀释液即被释放。</source>
        <translation>Coloque el disco plano sobre la mesa y presione con el pulgar el botón del diluyente hasta oír un clic: el diluyente se libera.</translation>
    </message>
    <message>
        <source>加入样本</source>
        <translation>Añadir la muestra</translation>
    </message>
    <message>
        <source>用移液器吸取样本，垂直插入加样孔，缓慢注入至样本腔加满，不要产生气泡。</source>
        <translation>Aspire la muestra con la pipeta, introdúzcala vertical en el orificio de carga y llene despacio la cámara, sin burbujas.</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>现用密码:</source>
        <translation>Contraseña actual:</translation>
    </message>
    <message>
        <source>新密码:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>确认新密码:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>旧密码验证失败</source>
        <translation>La contraseña actual es incorrecta</translation>
    </message>
    <message>
        <source>两次输入的新密码不一致，请确认</source>
        <translation>Las contraseñas nuevas no coinciden</translation>
    </message>
    <message>
        <source>新旧密码不能相同</source>
        <translation>La nueva contraseña debe ser distinta de la anterior</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>La contraseña no puede estar vacía, ¡revísela!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
</context>
<context>
    <name>PatientInformationDialog</name>
    <message>
        <source>上 一 步</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>*宠物种类：</source>
        <translation>*Especie:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Paciente:</translation>
    </message>
    <message>
        <source>*宠物年龄：</source>
        <translation>*Edad:</translation>
    </message>
    <message>
        <source>病  历  号：</source>
        <translation>N.º historia:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Propietario:</translation>
    </message>
    <message>
        <source>宠物性别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>带 * 为必填选项</source>
        <translation>Los campos con * son obligatorios</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Castrado</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>请输入宠物年龄</source>
        <translation>Introduzca la edad</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>¿Cancelar el análisis? ¡El disco quedará inutilizable!</translation>
    </message>
</context>
<context>
    <name>PhoneticCfg</name>
    <message>
        <source>请确定已经安装中文字库</source>
        <translation>Compruebe que la fuente china está instalada</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>请关闭电源</source>
        <translation>Apague el equipo</translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <source>我已阅读并同意《隐私政策》</source>
        <translation>He leído y acepto la política de privacidad</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>ProgressBarSplashScreen</name>
    <message>
        <source>环境温度较低时，系统升温时间会延长。</source>
        <translation>Con temperatura ambiente baja, el calentamiento tarda más.</translation>
    </message>
    <message>
        <source>系统升温中...</source>
        <translation>Calentando...</translation>
    </message>
    <message>
        <source>系统自检中...</source>
        <translation>Autodiagnóstico...</translation>
    </message>
</context>
<context>
    <name>ProjectThread</name>
    <message>
        <source>初始状态</source>
        <translation>Estado inicial</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Análisis iniciado</translation>
    </message>
    <message>
        <source>暂停检测</source>
        <translation>Análisis en pausa</translation>
    </message>
    <message>
        <source>初始化完毕</source>
        <translation>Inicialización completa</translation>
    </message>
    <message>
        <source>混合中</source>
        <translation>Mezclando</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>HDL-C混合中</source>
        <translation>Mezclando HDL-C</translation>
    </message>
    <message>
        <source>HDL-C检测中</source>
        <translation>Midiendo HDL-C</translation>
    </message>
    <message>
        <source>检测完毕</source>
        <translation>Análisis completado</translation>
    </message>
    <message>
        <source>检测中止</source>
        <translation>Análisis interrumpido</translation>
    </message>
    <message>
        <source>iQC出错</source>
        <translation>Error iQC</translation>
    </message>
    <message>
        <source>电机转速出错</source>
        <translation>Error de velocidad del motor</translation>
    </message>
    <message>
        <source>温度故障</source>
        <translation>Error de temperatura</translation>
    </message>
    <message>
        <source>检测出错</source>
        <translation>Error de análisis</translation>
    </message>
</context>
<context>
    <name>QCChkTypeSelectDialog</name>
    <message>
        <source>演示盘片</source>
        <translation>Disco de demostración</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Perfil preanestésico</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Perfil cuidados críticos</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Perfil chequeo de salud</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Electrolitos</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Perfil hepático y renal</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Perfil renal</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Perfil hepático</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Perfil preanestésico Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Perfil control (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Perfil grandes animales</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Perfil amoníaco</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Perfil aves y reptiles</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>Perfil GLU, lípidos y HCY</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Perfil pancreatitis</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Perfil gases en sangre</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Perfil diabetes</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Perfil renal</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>Perfil equino</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Electrolitos (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Perfil chequeo de salud Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>Perfil ácidos biliares</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Perfil completo (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Perfil completo (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Perfil inflamación canino</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Perfil coagulación (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Perfil inflamación felino</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Perfil inflamación</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Perfil completo (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Perfil completo (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Cuidados críticos (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Perfil hepático (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Perfil renal (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Preanestésico Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Perfil equino (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Electrolitos (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Perfil completo (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Chequeo de salud Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Chequeo de salud (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Perfil diabetes (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Aves y reptiles (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Grandes animales (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Inflamación canino (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Inflamación felino (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Perfil coagulación (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Hepático y renal (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Perfil inflamación (6+2)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Chequeo de salud (13+4)</translation>
    </message>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Disco preanestésico (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Preanestésico Plus (9+2)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>没有质控项目！</source>
        <translation>¡No hay pruebas de CC!</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Subiendo</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>¡Subida completada!</translation>
    </message>
</context>
<context>
    <name>QCResultDialog</name>
    <message>
        <source>盘片批号: %1-</source>
        <translation>Lote disco: %1-</translation>
    </message>
    <message>
        <source>检验项目           检验结果            单位
</source>
        <translation>Prueba             Resultado           Unidad
</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Hora del informe: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>打 印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Lote disco: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>¿Imprimir el informe de resultados?</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>No se encontró impresora externa</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Vuelva a conectar el cable de la impresora</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>Informe CC</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Lote CC: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Lote disco: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Analizado: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Impreso: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Observaciones:</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>没有质控批号！</source>
        <translation>¡No hay lotes de CC!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>猫</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Perro</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Vaca lechera</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Bovino</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Conejo</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Cabra</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Oveja</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Cerdo</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Rata</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>东部箱龟</source>
        <translation>Tortuga de caja</translation>
    </message>
    <message>
        <source>中国水龙</source>
        <translation>Dragón de agua chino</translation>
    </message>
    <message>
        <source>仓鼠</source>
        <translation>Hámster</translation>
    </message>
    <message>
        <source>和尚鹦鹉</source>
        <translation>Cotorra argentina</translation>
    </message>
    <message>
        <source>射纹龟</source>
        <translation>Tortuga radiada</translation>
    </message>
    <message>
        <source>滑龟巴西龟</source>
        <translation>Tortuga de Florida</translation>
    </message>
    <message>
        <source>牡丹鹦鹉</source>
        <translation>Inseparable</translation>
    </message>
    <message>
        <source>玄凤鹦鹉</source>
        <translation>Ninfa</translation>
    </message>
    <message>
        <source>玉米蛇</source>
        <translation>Serpiente del maíz</translation>
    </message>
    <message>
        <source>石斑龟/蛋龟/草龟</source>
        <translation>Tortuga de Reeves</translation>
    </message>
    <message>
        <source>红腿陆龟</source>
        <translation>Tortuga de patas rojas</translation>
    </message>
    <message>
        <source>绿鬣蜥</source>
        <translation>Iguana verde</translation>
    </message>
    <message>
        <source>苏卡达陆龟</source>
        <translation>Tortuga sulcata</translation>
    </message>
    <message>
        <source>蓝舌石龙子</source>
        <translation>Eslizón de lengua azul</translation>
    </message>
    <message>
        <source>虎皮鹦鹉</source>
        <translation>Periquito</translation>
    </message>
    <message>
        <source>蜜袋鼯</source>
        <translation>Petauro del azúcar</translation>
    </message>
    <message>
        <source>豚鼠</source>
        <translation>Cobaya</translation>
    </message>
    <message>
        <source>豹纹陆龟</source>
        <translation>Tortuga leopardo</translation>
    </message>
    <message>
        <source>貂</source>
        <translation>Visón</translation>
    </message>
    <message>
        <source>金刚鹦鹉</source>
        <translation>Guacamayo</translation>
    </message>
    <message>
        <source>鬃狮蜥蜴</source>
        <translation>Dragón barbudo</translation>
    </message>
    <message>
        <source>鸽子</source>
        <translation>Paloma</translation>
    </message>
    <message>
        <source>黄缘龟</source>
        <translation>Tortuga de caja de borde amarillo</translation>
    </message>
    <message>
        <source>黄金蟒</source>
        <translation>Pitón dorada</translation>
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
        <translation>La fructosamina refleja la glucemia media de las últimas 1-3 semanas y no se ve afectada por las fluctuaciones de glucosa de una sola extracción;
Use la tabla siguiente para valorar el control glucémico en animales diabéticos:
Fructosamina (umol/L)   Control glucémico en animales diabéticos tratados
316-421            Buen control
421-473            Control aceptable
&gt;473               Mal control, ajustar el tratamiento
&lt;316               Posible hipoglucemia, reducir la dosis de insulina</translation>
    </message>
    <message>
        <source>升高常见于脱水、慢性炎症、免疫介导性疾病、肿瘤；降低常见于营养不良、肝功能不全、肾病、失血、肠道蛋白丢失</source>
        <translation>Aumentan en deshidratación, inflamación crónica, enfermedad inmunomediada y neoplasia; disminuyen en desnutrición, insuficiencia hepática, nefropatía, pérdida de sangre y pérdida intestinal de proteínas</translation>
    </message>
    <message>
        <source>升高常见于脱水；降低常见于肝功能不全、肾小球疾病、蛋白丢失性肠病、营养不良、失血</source>
        <translation>Aumenta en deshidratación; disminuye en insuficiencia hepática, glomerulopatía, enteropatía con pérdida de proteínas, desnutrición y pérdida de sangre</translation>
    </message>
    <message>
        <source>升高常见于恶性肿瘤、甲状旁腺功能亢进、维生素D中毒、肾上腺皮质功能减退；降低常见于低白蛋白血症、急性胰腺炎、产后低钙血症、肾功能衰竭</source>
        <translation>Aumenta en neoplasia maligna, hiperparatiroidismo, intoxicación por vitamina D e hipoadrenocorticismo; disminuye en hipoalbuminemia, pancreatitis aguda, hipocalcemia posparto e insuficiencia renal</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞损伤、胆道阻塞</source>
        <translation>Aumenta en hemólisis, daño hepatocelular y obstrucción biliar</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝细胞损伤</source>
        <translation>Aumenta en colestasis, obstrucción biliar y daño hepatocelular</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、尿路阻塞；降低常见于肌肉量减少、恶病质</source>
        <translation>Aumenta en insuficiencia renal, deshidratación y obstrucción urinaria; disminuye en pérdida de masa muscular y caquexia</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呕吐、呼吸性酸中毒代偿；降低常见于代谢性酸中毒、腹泻、肾功能衰竭、糖尿病酮症酸中毒</source>
        <translation>Aumenta en alcalosis metabólica, vómitos y compensación de acidosis respiratoria; disminuye en acidosis metabólica, diarrea, insuficiencia renal y cetoacidosis diabética</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、幼龄动物生长期、维生素D中毒、甲状旁腺功能减退；降低常见于甲状旁腺功能亢进、营养不良、糖尿病治疗期</source>
        <translation>Aumenta en insuficiencia renal, crecimiento en animales jóvenes, intoxicación por vitamina D e hipoparatiroidismo; disminuye en hiperparatiroidismo, desnutrición y durante el tratamiento de la diabetes</translation>
    </message>
    <message>
        <source>升高常见于甲状腺功能减退、糖尿病、肾上腺皮质功能亢进、胆汁淤积、肾病综合征；降低常见于肝功能不全、蛋白丢失性肠病、营养不良</source>
        <translation>Aumenta en hipotiroidismo, diabetes mellitus, hiperadrenocorticismo, colestasis y síndrome nefrótico; disminuye en insuficiencia hepática, enteropatía con pérdida de proteínas y desnutrición</translation>
    </message>
    <message>
        <source>升高常见于糖尿病、应激、肾上腺皮质功能亢进、药物影响；降低常见于胰岛素瘤、肝功能不全、败血症、幼龄动物饥饿</source>
        <translation>Aumenta en diabetes mellitus, estrés, hiperadrenocorticismo y efecto de fármacos; disminuye en insulinoma, insuficiencia hepática, sepsis y ayuno en animales jóvenes</translation>
    </message>
    <message>
        <source>升高常见于原发性肝细胞和肝胆系统疾病，代谢性紊乱，继发性肝脏疾病，药物影响</source>
        <translation>Aumenta en enfermedad hepatocelular y hepatobiliar primaria, trastornos metabólicos, hepatopatía secundaria y efecto de fármacos</translation>
    </message>
    <message>
        <source>升高常见于肝细胞损伤、肌肉损伤、溶血</source>
        <translation>Aumenta en daño hepatocelular, daño muscular y hemólisis</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝胆疾病、糖皮质激素影响</source>
        <translation>Aumenta en colestasis, obstrucción biliar, enfermedad hepatobiliar y efecto de glucocorticoides</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、骨骼生长或骨病、肾上腺皮质功能亢进、药物影响</source>
        <translation>Aumenta en colestasis, crecimiento óseo u osteopatía, hiperadrenocorticismo y efecto de fármacos</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、高蛋白饮食、消化道出血；降低常见于肝功能不全、门静脉短路、低蛋白饮食、多尿</source>
        <translation>Aumenta en insuficiencia renal, deshidratación, dieta rica en proteínas y hemorragia digestiva; disminuye en insuficiencia hepática, shunt portosistémico, dieta pobre en proteínas y poliuria</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、痛风、组织大量分解、禽类脱水；降低常见于严重肝病</source>
        <translation>Aumenta en insuficiencia renal, gota, destrucción tisular extensa y deshidratación en aves; disminuye en hepatopatía grave</translation>
    </message>
    <message>
        <source>升高常见于肾功能衰竭、尿路阻塞、肾上腺皮质功能减退、溶血；降低常见于呕吐、腹泻、利尿剂使用、厌食</source>
        <translation>Aumenta en insuficiencia renal, obstrucción urinaria, hipoadrenocorticismo y hemólisis; disminuye en vómitos, diarrea, uso de diuréticos y anorexia</translation>
    </message>
    <message>
        <source>升高常见于脱水、饮水不足、尿崩症；降低常见于呕吐、腹泻、肾上腺皮质功能减退、利尿剂使用</source>
        <translation>Aumenta en deshidratación, ingesta de agua insuficiente y diabetes insípida; disminuye en vómitos, diarrea, hipoadrenocorticismo y uso de diuréticos</translation>
    </message>
    <message>
        <source>升高常见于脱水、代谢性酸中毒；降低常见于呕吐、胃液丢失、代谢性碱中毒</source>
        <translation>Aumenta en deshidratación y acidosis metabólica; disminuye en vómitos, pérdida de jugo gástrico y alcalosis metabólica</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水；降低常见于营养不良、腹泻、糖尿病、反刍动物低镁血症</source>
        <translation>Aumenta en insuficiencia renal y deshidratación; disminuye en desnutrición, diarrea, diabetes mellitus e hipomagnesemia de los rumiantes</translation>
    </message>
    <message>
        <source>升高常见于心肌损伤、肝细胞损伤、肌肉损伤、溶血、肿瘤</source>
        <translation>Aumenta en daño miocárdico, hepatocelular o muscular, hemólisis y neoplasia</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、肠道疾病、糖皮质激素影响</source>
        <translation>Aumenta en pancreatitis, insuficiencia renal, enfermedad intestinal y efecto de glucocorticoides</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、剧烈运动、肌内注射、心肌损伤、长时间躺卧</source>
        <translation>Aumenta en daño muscular, ejercicio intenso, inyección intramuscular, daño miocárdico y decúbito prolongado</translation>
    </message>
    <message>
        <source>升高常见于慢性炎症、感染、免疫介导性疾病、肿瘤、脱水；降低常见于免疫缺陷、失血、蛋白丢失性肠病</source>
        <translation>Aumentan en inflamación crónica, infección, enfermedad inmunomediada, neoplasia y deshidratación; disminuyen en inmunodeficiencia, pérdida de sangre y enteropatía con pérdida de proteínas</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞摄取或结合胆红素障碍</source>
        <translation>Aumenta en hemólisis y en alteraciones de la captación o conjugación hepática de la bilirrubina</translation>
    </message>
    <message>
        <source>升高常见于门静脉短路、肝功能衰竭、尿素循环障碍、高蛋白饮食</source>
        <translation>Aumenta en shunt portosistémico, insuficiencia hepática, trastornos del ciclo de la urea y dieta rica en proteínas</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、糖皮质激素影响</source>
        <translation>Aumenta en pancreatitis, insuficiencia renal y efecto de glucocorticoides</translation>
    </message>
    <message>
        <source>升高常见于组织缺氧、休克、败血症、剧烈运动、肝功能不全</source>
        <translation>Aumenta en hipoxia tisular, shock, sepsis, ejercicio intenso e insuficiencia hepática</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呼吸性碱中毒；降低常见于代谢性酸中毒、呼吸性酸中毒</source>
        <translation>Aumenta en alcalosis metabólica y respiratoria; disminuye en acidosis metabólica y respiratoria</translation>
    </message>
    <message>
        <source>升高常见于肝功能不全、门静脉短路、胆汁淤积</source>
        <translation>Aumentan en insuficiencia hepática, shunt portosistémico y colestasis</translation>
    </message>
    <message>
        <source>升高常见于餐后采血、糖尿病、甲状腺功能减退、胰腺炎、原发性高脂血症；降低常见于营养不良、吸收不良</source>
        <translation>Aumentan en muestra posprandial, diabetes mellitus, hipotiroidismo, pancreatitis e hiperlipidemia primaria; disminuyen en desnutrición y malabsorción</translation>
    </message>
    <message>
        <source>（1）＜10mg/L：正常;
（2）10-30mg/L：轻度炎症，建议结合临床复查;
（3）＞30mg/L：明显的全身性炎症反应</source>
        <translation>(1) &lt;10mg/L: normal;
(2) 10-30mg/L: inflamación leve, se aconseja repetir según la clínica;
(3) &gt;30mg/L: respuesta inflamatoria sistémica marcada</translation>
    </message>
    <message>
        <source>（1）＜5ug/mL：正常;
（2）5-20ug/mL：轻度炎症，建议结合临床复查;
（3）＞20ug/mL：明显的全身性炎症反应</source>
        <translation>(1) &lt;5ug/mL: normal;
(2) 5-20ug/mL: inflamación leve, se aconseja repetir según la clínica;
(3) &gt;20ug/mL: respuesta inflamatoria sistémica marcada</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：抗体水平不足，建议接种疫苗;
（2）弱阳性 (+)：抗体水平偏低，建议加强免疫;
（3）阳性 (++)：抗体水平具有保护力</source>
        <translation>(1) Negativo (-): nivel de anticuerpos insuficiente, se aconseja vacunar;
(2) Positivo débil (+): nivel de anticuerpos bajo, se aconseja revacunar;
(3) Positivo (++): nivel de anticuerpos protector</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬细小病毒抗原;
（2）阳性 (+)：检出犬细小病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antígeno de parvovirus canino no detectado;
(2) Positivo (+): antígeno de parvovirus canino detectado, indica infección</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬瘟热病毒抗原;
（2）阳性 (+)：检出犬瘟热病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antígeno del virus del moquillo no detectado;
(2) Positivo (+): antígeno del virus del moquillo detectado, indica infección</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬冠状病毒抗原;
（2）阳性 (+)：检出犬冠状病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antígeno de coronavirus canino no detectado;
(2) Positivo (+): antígeno de coronavirus canino detectado, indica infección</translation>
    </message>
    <message>
        <source>（1）＜3.5ug/L：正常;
（2）3.5-5.3ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞5.3ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;3,5ug/L: normal;
(2) 3,5-5,3ug/L: sospechoso, posible pancreatitis (se aconseja repetir);
(3) &gt;5,3ug/L: positivo, pancreatitis probable</translation>
    </message>
    <message>
        <source>（1）＜200ug/L：正常;
（2）200-400ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞400ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;200ug/L: normal;
(2) 200-400ug/L: sospechoso, posible pancreatitis (se aconseja repetir);
(3) &gt;400ug/L: positivo, pancreatitis probable</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、严重肝细胞坏死；降低常见于急性肝细胞损伤早期</source>
        <translation>Aumenta en daño muscular y necrosis hepatocelular grave; disminuye al inicio de un daño hepatocelular agudo</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫冠状病毒抗原;
（2）阳性 (+)：检出猫冠状病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antígeno de coronavirus felino no detectado;
(2) Positivo (+): antígeno de coronavirus felino detectado, indica infección</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫疱疹病毒抗原;
（2）阳性 (+)：检出猫疱疹病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antígeno de herpesvirus felino no detectado;
(2) Positivo (+): antígeno de herpesvirus felino detectado, indica infección</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫瘟热病毒抗原;
（2）阳性 (+)：检出猫瘟热病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antígeno del virus de la panleucopenia felina no detectado;
(2) Positivo (+): antígeno del virus de la panleucopenia felina detectado, indica infección</translation>
    </message>
    <message>
        <source>低值：妨碍骨的钙化，甚至可使骨盐溶解，影响成骨作用；
高值：钙和磷以骨盐形式沉积于骨组织，容易出现软组织（血管、皮肤、肌肉）钙化</source>
        <translation>Bajo: dificulta la calcificación ósea, puede incluso disolver el mineral óseo y frenar la osteogénesis;
Alto: el calcio y el fósforo se depositan como mineral en el hueso; es fácil que aparezcan calcificaciones de tejidos blandos (vasos, piel, músculo)</translation>
    </message>
    <message>
        <source>阴离子间隙用于判断代谢性酸中毒的类型；
升高常见于乳酸酸中毒、酮症酸中毒、肾功能衰竭、乙二醇中毒；
降低常见于低白蛋白血症</source>
        <translation>El anión gap ayuda a clasificar la acidosis metabólica;
Aumenta en acidosis láctica, cetoacidosis, insuficiencia renal e intoxicación por etilenglicol;
Disminuye en hipoalbuminemia</translation>
    </message>
    <message>
        <source>（1）＜1ng/mL：基础水平，未排卵;
（2）1-5ng/mL：接近排卵;
（3）5-10ng/mL：排卵期，适宜配种;
（4）＞10ng/mL：排卵后或妊娠期</source>
        <translation>(1) &lt;1ng/mL: nivel basal, sin ovulación;
(2) 1-5ng/mL: ovulación próxima;
(3) 5-10ng/mL: ovulación, momento adecuado para la monta;
(4) &gt;10ng/mL: tras la ovulación o gestación</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：甲状腺功能减退可能性高;
（2）1-4ug/dL：正常;
（3）＞4ug/dL：甲状腺功能亢进或药物影响</source>
        <translation>(1) &lt;1ug/dL: hipotiroidismo probable;
(2) 1-4ug/dL: normal;
(3) &gt;4ug/dL: hipertiroidismo o efecto de fármacos</translation>
    </message>
    <message>
        <source>升高常见于肾前性氮质血症、消化道出血、高蛋白饮食；降低常见于肝功能不全、低蛋白饮食</source>
        <translation>Aumenta en azotemia prerrenal, hemorragia digestiva y dieta rica en proteínas; disminuye en insuficiencia hepática y dieta pobre en proteínas</translation>
    </message>
    <message>
        <source>降低（低于27）常见于肾上腺皮质功能减退、尿路阻塞、严重胃肠道疾病</source>
        <translation>Disminuye (por debajo de 27) en hipoadrenocorticismo, obstrucción urinaria y enfermedad digestiva grave</translation>
    </message>
    <message>
        <source>升高常见于球蛋白减少；降低常见于白蛋白减少或球蛋白增多，如慢性炎症、猫传染性腹膜炎</source>
        <translation>Aumenta con globulinas bajas; disminuye con albúmina baja o globulinas altas, p. ej. inflamación crónica, PIF</translation>
    </message>
    <message>
        <source>升高常见于心脑血管疾病、肾功能不全、维生素B12或叶酸缺乏</source>
        <translation>Aumenta en enfermedad cardiovascular y cerebrovascular, insuficiencia renal y déficit de vitamina B12 o de folato</translation>
    </message>
    <message>
        <source>延长：内源性凝血因子缺乏、血友病、弥散性血管内凝血、抗凝剂影响；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Prolongado: déficit de factores de la vía intrínseca, hemofilia, coagulación intravascular diseminada, efecto de anticoagulantes;
Acortado: estado de hipercoagulabilidad, tendencia trombótica</translation>
    </message>
    <message>
        <source>延长：纤维蛋白原减少或异常、肝素等抗凝物质存在；
缩短：高纤维蛋白原状态</source>
        <translation>Prolongado: fibrinógeno bajo o anómalo, presencia de heparina u otros anticoagulantes;
Acortado: hiperfibrinogenemia</translation>
    </message>
    <message>
        <source>延长：外源性凝血因子缺乏、肝功能不全、维生素K缺乏、灭鼠药中毒；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Prolongado: déficit de factores de la vía extrínseca, insuficiencia hepática, déficit de vitamina K, intoxicación por rodenticidas;
Acortado: estado de hipercoagulabilidad, tendencia trombótica</translation>
    </message>
    <message>
        <source>升高：炎症、感染、组织损伤、妊娠；
降低：弥散性血管内凝血、严重肝病、大量失血</source>
        <translation>Aumenta: inflamación, infección, daño tisular, gestación;
Disminuye: coagulación intravascular diseminada, hepatopatía grave, hemorragia masiva</translation>
    </message>
    <message>
        <source>（1）＜900pmol/L：心脏疾病可能性低;
（2）900-1800pmol/L：疑似 建议进一步心脏检查;
（3）＞1800pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;900pmol/L: cardiopatía poco probable;
(2) 900-1800pmol/L: sospechoso, se aconsejan más pruebas cardíacas;
(3) &gt;1800pmol/L: positivo, cardiopatía probable</translation>
    </message>
    <message>
        <source>（1）＜100pmol/L：心脏疾病可能性低;
（2）100-270pmol/L：疑似 建议进一步心脏检查;
（3）＞270pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;100pmol/L: cardiopatía poco probable;
(2) 100-270pmol/L: sospechoso, se aconsejan más pruebas cardíacas;
(3) &gt;270pmol/L: positivo, cardiopatía probable</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：肾上腺皮质功能减退可能;
（2）1-6ug/dL：正常;
（3）＞6ug/dL：应激或肾上腺皮质功能亢进可能（建议功能试验确认）</source>
        <translation>(1) &lt;1ug/dL: posible hipoadrenocorticismo;
(2) 1-6ug/dL: normal;
(3) &gt;6ug/dL: posible estrés o hiperadrenocorticismo (confirmar con prueba funcional)</translation>
    </message>
    <message>
        <source>（1）＜14ug/dL：阴性 (-);
（2）14-20ug/dL：疑似 疑似肾脏异常（建议进一步检查）;
（3）＞20ug/dL：阳性  患肾脏疾病可能性高;</source>
        <translation>(1) &lt;14ug/dL: negativo (-);
(2) 14-20ug/dL: sospechoso, posible alteración renal (se aconsejan más pruebas);
(3) &gt;20ug/dL: positivo, enfermedad renal probable;</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫白血病病毒抗原;
（2）阳性 (+)：检出猫白血病病毒抗原，提示感染（建议复查确认）</source>
        <translation>(1) Negativo (-): antígeno de FeLV no detectado;
(2) Positivo (+): antígeno de FeLV detectado, indica infección (repetir para confirmar)</translation>
    </message>
</context>
<context>
    <name>QuenorPinyin</name>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chino</translation>
    </message>
</context>
<context>
    <name>RRSelectAgeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>幼  年</source>
        <translation>Joven</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>出厂参考范围数据仅供参考，请依据具体使用场景调整和建立适合的参考范围。</source>
        <translation>Los rangos de referencia de fábrica son orientativos. Ajústelos y establezca rangos adecuados a su práctica.</translation>
    </message>
</context>
<context>
    <name>RRSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>生化检测查询</source>
        <translation>Resultados bioquímica</translation>
    </message>
    <message>
        <source>生化质控查询</source>
        <translation>CC bioquímica</translation>
    </message>
    <message>
        <source>免疫检测查询</source>
        <translation>Resultados inmunología</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Subir por cable</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Subir a la nube</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>Subir por TCP</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>报错查询</source>
        <translation>Registro de errores</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Subiendo</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>¡No hay cable de datos conectado!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>¡Subida completada!</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>¡No conectado a la red de destino!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>¡No conectado a la red de destino!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Sin aceptar la política de privacidad no se pueden subir resultados al servidor. ¿Aceptarla?</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configure la red en la página de comunicación</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>¡Tiempo de subida agotado!</translation>
    </message>
</context>
<context>
    <name>ResultOutputDialog</name>
    <message>
        <source>雄性</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Castrado</translation>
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
        <translation>D</translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>Ictericia</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Hemólisis</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Lipemia</translation>
    </message>
    <message>
        <source>      &#x3000;        演示用检测结果</source>
        <translation>        RESULTADOS DE DEMOSTRACIÓN</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       INFORME DE BIOQUÍMICA</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Especie: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Propietario: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>N.º historia: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Edad: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Muestra: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Lote disco: %1</translation>
    </message>
    <message>
        <source>检验项目       检验结果  提示  参考范围   单位
</source>
        <translation>Prueba         Resultado Ind.  Rango      Unidad
</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Hora del informe: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Analizado por: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Revisado por: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Resultados válidos solo para esta muestra</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Lote tarjeta: %1</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Prueba: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Resultado: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Interpretación: %1</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Interpretación del resultado de %1</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Infección leve</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Infección moderada</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Infección grave</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Inflamación</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Infección severa</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Nivel de anticuerpos bajo</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Nivel de anticuerpos medio</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Nivel de anticuerpos alto</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Positivo débil</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>强阳性</source>
        <translation>Positivo fuerte</translation>
    </message>
    <message>
        <source>偏高</source>
        <translation>Elevado</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Normal bajo</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Sospechoso</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>B型脑钠肽前体浓度正常</source>
        <translation>NT-proBNP normal</translation>
    </message>
    <message>
        <source>疑似心功能异常 浓度含量较高建议进一步检查</source>
        <translation>Sospecha de disfunción cardíaca, se aconsejan más pruebas</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Se aconseja ampliar el estudio cardíaco</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Disfunción corticosuprarrenal, valorar con otras pruebas</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Disfunción corticosuprarrenal, valorar con la clínica y otros resultados</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Sospecha de alteración renal (ampliar estudio)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Enfermedad renal probable</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Riesgo alto de infección (ampliar estudio)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>输 出</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>演示用检测结果</source>
        <translation>Resultado de demostración</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Indic.</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Hora: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretación</translation>
    </message>
    <message>
        <source>故障码: %1</source>
        <translation>Código de error: %1</translation>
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
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>N.º historia</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>¡No hay registros!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>correcto</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Sangre entera</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Suero</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>确认删除常用种类</source>
        <translation>Eliminar especie habitual</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>没有常用种类！</source>
        <translation>¡No hay especies habituales!</translation>
    </message>
</context>
<context>
    <name>SelectControlTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>血清基质质控</source>
        <translation>Matriz sérica</translation>
    </message>
    <message>
        <source>非血清基质质控</source>
        <translation>Matriz no sérica</translation>
    </message>
</context>
<context>
    <name>SelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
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
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>¡No hay registros!</translation>
    </message>
</context>
<context>
    <name>SelectPatienttypeDialog</name>
    <message>
        <source>同一宠物</source>
        <translation>Mismo paciente</translation>
    </message>
    <message>
        <source>其他宠物</source>
        <translation>Otro paciente</translation>
    </message>
</context>
<context>
    <name>SelectSexDialog</name>
    <message>
        <source>雄  性</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>雌  性</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>中  性</source>
        <translation>Castrado</translation>
    </message>
    <message>
        <source>未  知</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>SelectSpeciesDialog</name>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>SelectSwatchTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Suero</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Sangre entera</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Sangre entera</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Suero</translation>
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
        <translation>Análisis estándar</translation>
    </message>
    <message>
        <source>快速检测</source>
        <translation>Análisis rápido</translation>
    </message>
</context>
<context>
    <name>SelectTestsDialog</name>
    <message>
        <source>下 一 步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Pág. ant.</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Pág. sig.</translation>
    </message>
    <message>
        <source>请任意选择两个项目:</source>
        <translation>Elija dos pruebas:</translation>
    </message>
    <message>
        <source>请任意选择三个项目:</source>
        <translation>Elija tres pruebas:</translation>
    </message>
    <message>
        <source>确定检测%1 %2</source>
        <translation>¿Analizar %1 y %2?</translation>
    </message>
    <message>
        <source>确定检测%1 %2 %3</source>
        <translation>¿Analizar %1, %2 y %3?</translation>
    </message>
    <message>
        <source>请选择两个项目!</source>
        <translation>¡Elija dos pruebas!</translation>
    </message>
    <message>
        <source>请选择三个项目!</source>
        <translation>¡Elija tres pruebas!</translation>
    </message>
</context>
<context>
    <name>ServiceContact</name>
    <message>
        <source>请联系当地经销商</source>
        <translation>Contacte con su distribuidor local</translation>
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
        <translation>*Clínica:</translation>
    </message>
    <message>
        <source>*手机号：</source>
        <translation>*Móvil:</translation>
    </message>
    <message>
        <source>*经销商公司名：</source>
        <translation>*Distribuidor:</translation>
    </message>
    <message>
        <source>提 交</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>请准确填写经销商公司名称，无经销商请填写“无”</source>
        <translation>Indique el nombre exacto del distribuidor, o «Ninguno» si no tiene</translation>
    </message>
    <message>
        <source>请确认信息无误，以便货物正确送达</source>
        <translation>Revise los datos para que el envío llegue bien</translation>
    </message>
    <message>
        <source>请输入信息！</source>
        <translation>¡Introduzca los datos!</translation>
    </message>
</context>
<context>
    <name>SetDebugDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>SettingUserInfoDialog</name>
    <message>
        <source>开启权限管理</source>
        <translation>Activar permisos</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>编辑账户</source>
        <translation>Editar cuentas</translation>
    </message>
    <message>
        <source>开启“账户管理”将开启设备登录权限功能，确认开启？</source>
        <translation>La gestión de cuentas exige iniciar sesión en este equipo. ¿Activarla?</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Error al guardar. ¡Revise y vuelva a intentarlo!</translation>
    </message>
    <message>
        <source>开启成功，重启后生效</source>
        <translation>Activado; efectivo tras reiniciar</translation>
    </message>
    <message>
        <source>关闭成功，重启后生效</source>
        <translation>Desactivado; efectivo tras reiniciar</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Contraseña de administrador</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Contraseña incorrecta</translation>
    </message>
</context>
<context>
    <name>ShowLongPictureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>普通用户</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>请选择有效数据后重试！</source>
        <translation>¡Elija una entrada válida y vuelva a intentarlo!</translation>
    </message>
    <message>
        <source>确认删除当前行</source>
        <translation>¿Eliminar la fila elegida?</translation>
    </message>
</context>
<context>
    <name>ShutDownDialog</name>
    <message>
        <source>请关闭电源</source>
        <translation>Apague el equipo</translation>
    </message>
</context>
<context>
    <name>SingleUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>SoundSetDialog</name>
    <message>
        <source>静音</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Pitido</translation>
    </message>
</context>
<context>
    <name>SpecialUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>SpeciesAddDialog</name>
    <message>
        <source>猫</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Perro</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Vaca lechera</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Bovino</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Conejo</translation>
    </message>
    <message>
        <source>大象</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Cabra</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Oveja</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Cerdo</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Rata</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>请输入新增种类名称</source>
        <translation>Introduzca el nombre de la nueva especie</translation>
    </message>
    <message>
        <source>已有&apos;%1&apos;种类</source>
        <translation>La especie &apos;%1&apos; ya existe</translation>
    </message>
    <message>
        <source>请输入新增种类:</source>
        <translation>Nueva especie:</translation>
    </message>
</context>
<context>
    <name>SpeciesDelDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>只有一种种类，不能删除</source>
        <translation>Solo hay una especie; no se puede eliminar</translation>
    </message>
    <message>
        <source>确定删除&apos;%1&apos;种类</source>
        <translation>¿Eliminar la especie &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>SpeciesSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>增加种类</source>
        <translation>Añadir especie</translation>
    </message>
    <message>
        <source>删除种类</source>
        <translation>Eliminar especie</translation>
    </message>
    <message>
        <source>恢复出厂值</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Rango de referencia</translation>
    </message>
    <message>
        <source>常用种类</source>
        <translation>Especies habituales</translation>
    </message>
    <message>
        <source>恢复出厂设置将重置所有种类</source>
        <translation>Restaurar la configuración de fábrica restablece todas las especies</translation>
    </message>
    <message>
        <source>恢复中</source>
        <translation>Restaurando</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Restaurado</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Error al restaurar</translation>
    </message>
</context>
<context>
    <name>SqliteInterface</name>
    <message>
        <source>演示盘片</source>
        <translation>Disco de demostración</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Perfil preanestésico</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Perfil cuidados críticos</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Perfil chequeo de salud</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Electrolitos</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Perfil hepático y renal</translation>
    </message>
    <message>
        <source>肝功检查盘片</source>
        <translation>Perfil hepático</translation>
    </message>
    <message>
        <source>肾功检查盘片</source>
        <translation>Perfil renal</translation>
    </message>
    <message>
        <source>手术前+检查盘片</source>
        <translation>Perfil preanestésico Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Perfil control (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Perfil grandes animales</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Perfil amoníaco</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Perfil aves y reptiles</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>Perfil GLU, lípidos y HCY</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Perfil pancreatitis</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Perfil gases en sangre</translation>
    </message>
    <message>
        <source>糖尿病检测盘片</source>
        <translation>Perfil diabetes</translation>
    </message>
    <message>
        <source>肾功检测盘片</source>
        <translation>Perfil renal</translation>
    </message>
    <message>
        <source>马检测盘片</source>
        <translation>Perfil equino</translation>
    </message>
    <message>
        <source>电解质4项检测盘片</source>
        <translation>Electrolitos (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Perfil chequeo de salud Plus</translation>
    </message>
    <message>
        <source>总胆汁酸检测盘片</source>
        <translation>Perfil ácidos biliares</translation>
    </message>
    <message>
        <source>综合23项检查盘片</source>
        <translation>Perfil completo (23)</translation>
    </message>
    <message>
        <source>综合24项检查盘片</source>
        <translation>Perfil completo (24)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片</source>
        <translation>Perfil inflamación canino</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Perfil coagulación (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Perfil inflamación felino</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Perfil inflamación</translation>
    </message>
    <message>
        <source>综合检查盘片(20+7)</source>
        <translation>Perfil completo (20+7)</translation>
    </message>
    <message>
        <source>综合检查盘片(20+5)</source>
        <translation>Perfil completo (20+5)</translation>
    </message>
    <message>
        <source>血气检查盘片(13+4)</source>
        <translation>Cuidados críticos (13+4)</translation>
    </message>
    <message>
        <source>肝功检查盘片(11+4)</source>
        <translation>Perfil hepático (11+4)</translation>
    </message>
    <message>
        <source>肾功检查盘片(11+6)</source>
        <translation>Perfil renal (11+6)</translation>
    </message>
    <message>
        <source>手术前＋检查盘片(10+4)</source>
        <translation>Preanestésico Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Perfil equino (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Electrolitos (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Perfil completo (19+5)</translation>
    </message>
    <message>
        <source>健康+检查盘片(15+5)</source>
        <translation>Chequeo de salud Plus (15+5)</translation>
    </message>
    <message>
        <source>健康检查盘片(14+5)</source>
        <translation>Chequeo de salud (14+5)</translation>
    </message>
    <message>
        <source>糖尿病检查盘片(4)</source>
        <translation>Perfil diabetes (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Aves y reptiles (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Grandes animales (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Inflamación canino (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Inflamación felino (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Perfil coagulación (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Hepático y renal (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Perfil inflamación (6+2)</translation>
    </message>
    <message>
        <source>大综合检查盘片(25+7)</source>
        <translation>Gran perfil completo (25+7)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Chequeo de salud (13+4)</translation>
    </message>
    <message>
        <source>手术前检测盘片(7+3)</source>
        <translation>Preanestésico (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Preanestésico Plus (9+2)</translation>
    </message>
</context>
<context>
    <name>StartupFault</name>
    <message>
        <source>故障码：%1</source>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Contacte con su distribuidor local</translation>
    </message>
    <message>
        <source>或</source>
        <translation>o</translation>
    </message>
    <message>
        <source>温馨提示：</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>检测到当前环境温度低于15℃，建议在15℃以上使用仪器，以保证控制系统的正常工作。请点击是以继续操作。</source>
        <translation>La temperatura ambiente es inferior a 15℃. Use el equipo por encima de 15℃ para que su sistema de control funcione bien. Pulse Sí para continuar.</translation>
    </message>
</context>
<context>
    <name>SystemSettingDialog</name>
    <message>
        <source>生化设备信息</source>
        <translation>Info bioquímica</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>通  讯</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>声音设置</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>波特率设置</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source> 报告单 </source>
        <translation> Informe </translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo de muestra</translation>
    </message>
    <message>
        <source>恢复参数</source>
        <translation>Restaurar parámetros</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>操作设置</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>调  试</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Restablecer fábrica</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>Ajustes LIS</translation>
    </message>
    <message>
        <source>定标修改</source>
        <translation>Editar calibración</translation>
    </message>
    <message>
        <source>更新定标</source>
        <translation>Cargar calibración</translation>
    </message>
    <message>
        <source>触摸屏校准</source>
        <translation>Calibrar pantalla</translation>
    </message>
    <message>
        <source>免疫设备信息</source>
        <translation>Info inmunología</translation>
    </message>
    <message>
        <source>试剂价格</source>
        <translation>Precios de reactivos</translation>
    </message>
    <message>
        <source>局域网设置</source>
        <translation>Ajustes LAN</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>将恢复至出厂设置，是否恢复</source>
        <translation>Se restaurará la configuración de fábrica. ¿Continuar?</translation>
    </message>
    <message>
        <source>参数将恢复至出厂，是否恢复</source>
        <translation>Los parámetros volverán a los valores de fábrica. ¿Continuar?</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Inserte una memoria USB</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>No se encontró el archivo de calibración</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>文件解析失败</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Actualización correcta</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>¿Iniciar la calibración de la pantalla táctil?</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>电机转速异常</source>
        <translation>Velocidad del rotor anómala</translation>
    </message>
    <message>
        <source>请关机重启仪器后，使用新盘片重新检测。</source>
        <translation>Apague y encienda el analizador y repita el análisis con un disco nuevo.</translation>
    </message>
    <message>
        <source>光学窗口脏污</source>
        <translation>Ventana óptica sucia</translation>
    </message>
    <message>
        <source>软件运行异常</source>
        <translation>Error de software durante el análisis</translation>
    </message>
    <message>
        <source>血样量不足，或微小凝块堵塞通道</source>
        <translation>Sangre insuficiente o pequeños coágulos obstruyen el canal</translation>
    </message>
    <message>
        <source>请确认加样量充足、样本无凝块后，使用新盘片重新检测。</source>
        <translation>Asegúrese de que hay muestra suficiente y sin coágulos y repita el análisis con un disco nuevo.</translation>
    </message>
    <message>
        <source>样本与稀释液加反，或两者加样量不足</source>
        <translation>Muestra y diluyente intercambiados, o cantidad insuficiente</translation>
    </message>
    <message>
        <source>请按说明书加入样本和稀释液后，使用新盘片重新检测。</source>
        <translation>Añada muestra y diluyente según el manual y repita el análisis con un disco nuevo.</translation>
    </message>
    <message>
        <source>稀释液量不足</source>
        <translation>Diluyente insuficiente</translation>
    </message>
    <message>
        <source>请加入足量稀释液后，使用新盘片重新检测。</source>
        <translation>Añada diluyente suficiente y repita el análisis con un disco nuevo.</translation>
    </message>
    <message>
        <source>盘片异常</source>
        <translation>Disco anómalo</translation>
    </message>
    <message>
        <source>样本严重溶血</source>
        <translation>Muestra muy hemolizada</translation>
    </message>
    <message>
        <source>请重新采集样本后，使用新盘片重新检测。</source>
        <translation>Tome una muestra nueva y repita el análisis con un disco nuevo.</translation>
    </message>
    <message>
        <source>光源故障</source>
        <translation>Fallo de la fuente de luz</translation>
    </message>
    <message>
        <source>样本严重脂血</source>
        <translation>Muestra muy lipémica</translation>
    </message>
    <message>
        <source>样本凝集或红细胞压积过高，堵塞通道</source>
        <translation>Muestra coagulada o hematocrito alto obstruyen el canal</translation>
    </message>
    <message>
        <source>请重新采集抗凝样本，或离心后取血浆，使用新盘片重新检测。</source>
        <translation>Tome una muestra anticoagulada nueva, o centrifugue y use el plasma, y repita el análisis con un disco nuevo.</translation>
    </message>
    <message>
        <source>盘片异常，疑似运输或储存温度超出2-8℃</source>
        <translation>Disco anómalo: ¿fuera de 2-8 °C en transporte o almacenamiento?</translation>
    </message>
    <message>
        <source>请使用2-8℃储存的新盘片重新检测。</source>
        <translation>Repita el análisis con un disco nuevo conservado a 2-8 °C.</translation>
    </message>
    <message>
        <source>稀释液过多</source>
        <translation>Demasiado diluyente</translation>
    </message>
    <message>
        <source>请按说明书加入定量稀释液后，使用新盘片重新检测。</source>
        <translation>Añada la cantidad de diluyente indicada en el manual y repita el análisis con un disco nuevo.</translation>
    </message>
    <message>
        <source>样本异常，干扰氨测试</source>
        <translation>Una anomalía de la muestra interfiere con la prueba de amoníaco</translation>
    </message>
    <message>
        <source>全盘数值异常，疑似样本稀释超过1:1</source>
        <translation>Valores anómalos en todo el disco: ¿muestra diluida más de 1:1?</translation>
    </message>
    <message>
        <source>请使用未经稀释的样本，以新盘片重新检测。</source>
        <translation>Use una muestra sin diluir y repita el análisis con un disco nuevo.</translation>
    </message>
    <message>
        <source>软件异常</source>
        <translation>Error de software</translation>
    </message>
    <message>
        <source>检测数据异常</source>
        <translation>Datos de análisis anómalos</translation>
    </message>
    <message>
        <source>温度异常</source>
        <translation>Temperatura anómala</translation>
    </message>
    <message>
        <source>请在15℃以上的环境中使用仪器，待温度稳定后使用新盘片重新检测。</source>
        <translation>Use el analizador por encima de 15 °C; cuando su temperatura sea estable, repita el análisis con un disco nuevo.</translation>
    </message>
    <message>
        <source>未检测到盘片</source>
        <translation>No se detecta ningún disco</translation>
    </message>
    <message>
        <source>请放入盘片后重新检测。</source>
        <translation>Inserte un disco y repita el análisis.</translation>
    </message>
    <message>
        <source>检测异常中止</source>
        <translation>Análisis detenido de forma anómala</translation>
    </message>
    <message>
        <source>检测已取消</source>
        <translation>Análisis cancelado</translation>
    </message>
    <message>
        <source>本次检测已取消，已使用的盘片不能再次检测。</source>
        <translation>Este análisis se ha cancelado. Un disco usado no se puede volver a analizar.</translation>
    </message>
    <message>
        <source>每月保养提醒</source>
        <translation>Mantenimiento mensual</translation>
    </message>
    <message>
        <source>请用清洁海绵擦拭光学窗口和仓门，以保证检测结果准确。</source>
        <translation>Limpie la ventana óptica y la bandeja con la esponja de limpieza para mantener resultados exactos.</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测。</source>
        <translation>Repita el análisis con un disco nuevo.</translation>
    </message>
    <message>
        <source>故障重复出现，请联系售后服务。</source>
        <translation>El error se ha repetido. Contacte con el servicio técnico.</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Análisis fallido</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测，如故障仍然出现，请联系售后服务。</source>
        <translation>Repita el análisis con un disco nuevo. Si el error persiste, contacte con el servicio técnico.</translation>
    </message>
    <message>
        <source>请联系售后服务。</source>
        <translation>Contacte con el servicio técnico.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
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
        <translation>Calibrar pantalla</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>触摸存在偏移，请重新校准！</source>
        <translation>El toque está desplazado. ¡Vuelva a calibrar!</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>¿Iniciar la calibración de la pantalla?</translation>
    </message>
</context>
<context>
    <name>TsCalibrateDialog</name>
    <message>
        <source>请等待......</source>
        <translation>Espere......</translation>
    </message>
    <message>
        <source>放开后继续</source>
        <translation>Suelte para continuar</translation>
    </message>
    <message>
        <source>校准失败，请重新点取红色方块</source>
        <translation>Calibración fallida. Toque de nuevo el cuadrado rojo</translation>
    </message>
    <message>
        <source>点取红色方块</source>
        <translation>Toque el cuadrado rojo</translation>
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
        <translation>Volver</translation>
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
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>UnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>所有项目</source>
        <translation>Todas las pruebas</translation>
    </message>
    <message>
        <source>特殊项目</source>
        <translation>Pruebas especiales</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>数据线</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>网  络</source>
        <translation>Nube</translation>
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
        <translation>¡Subida completada!</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>¡No hay cable de datos conectado!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configure la red en la página de comunicación</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>¡No conectado a la red de destino!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>¡Tiempo de subida agotado!</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>请输入1~10位字符</source>
        <translation>Introduzca de 1 a 10 caracteres</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>Introduzca de 1 a 10 dígitos</translation>
    </message>
    <message>
        <source>管理员账户</source>
        <translation>Cuenta de administrador</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>La cuenta no puede estar vacía. ¡Revise y vuelva a intentarlo!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>La contraseña no puede estar vacía. ¡Revise y vuelva a intentarlo!</translation>
    </message>
    <message>
        <source>两次输入的密码不一致，请确认后重试！</source>
        <translation>Las dos contraseñas no coinciden. ¡Revise y vuelva a intentarlo!</translation>
    </message>
    <message>
        <source>该账户已存在，请确认后重试！</source>
        <translation>Esta cuenta ya existe. ¡Revise y vuelva a intentarlo!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Error al guardar. ¡Revise y vuelva a intentarlo!</translation>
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
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>De 1 a 10 dígitos</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>La cuenta no puede estar vacía, ¡revísela!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>La contraseña no puede estar vacía, ¡revísela!</translation>
    </message>
    <message>
        <source>账户和密码不匹配，请确认后重试！</source>
        <translation>La cuenta y la contraseña no coinciden, ¡revíselas!</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Contraseña de administrador</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Contraseña incorrecta</translation>
    </message>
</context>
<context>
    <name>VXLWiFiButton</name>
    <message>
        <source>已连接</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>安全</source>
        <translation>Segura</translation>
    </message>
    <message>
        <source>开放</source>
        <translation>Abierta</translation>
    </message>
</context>
<context>
    <name>VX_HttpServerModule</name>
    <message>
        <source>血清</source>
        <translation>Suero</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Sangre entera</translation>
    </message>
</context>
<context>
    <name>WiFiConfigureDialog</name>
    <message>
        <source>没有连接网络</source>
        <translation>Sin conexión de red</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>搜 索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>密码错误!请重新连接!</source>
        <translation>¡Contraseña incorrecta! ¡Vuelva a conectarse!</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Conectado al servidor</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Conexión de red perdida</translation>
    </message>
    <message>
        <source>未搜索到无线网络</source>
        <translation>No se encontró ninguna red Wi-Fi</translation>
    </message>
</context>
<context>
    <name>WiFiPasswordDialog</name>
    <message>
        <source>删除网络</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Introduzca la contraseña</translation>
    </message>
</context>
<context>
    <name>myMessageBox</name>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>myMessageBoxtwo</name>
    <message>
        <source>是</source>
        <translation>Sí</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>连 接</source>
        <translation>Conectar</translation>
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
        <translation>IP del equipo:</translation>
    </message>
    <message>
        <source>目标IP:</source>
        <translation>IP de destino:</translation>
    </message>
    <message>
        <source>目标端口号:</source>
        <translation>Puerto de destino:</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>IP automática</translation>
    </message>
    <message>
        <source>请稍候</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>设备未检测到可用IP</source>
        <translation>El equipo no encontró ninguna IP utilizable</translation>
    </message>
    <message>
        <source>请输入端口号!</source>
        <translation>¡Introduzca el número de puerto!</translation>
    </message>
    <message>
        <source>请输入目标IP地址!</source>
        <translation>¡Introduzca la dirección IP de destino!</translation>
    </message>
    <message>
        <source>设备IP格式不正确!</source>
        <translation>¡El formato de la IP del equipo es incorrecto!</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>成功连接至目标地址！</source>
        <translation>¡Conectado a la dirección de destino!</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>未连接至目标地址！ </source>
        <translation>¡No conectado a la dirección de destino! </translation>
    </message>
    <message>
        <source>有线网络已关闭：无线网络已连接</source>
        <translation>Puerto cableado apagado: red por Wi-Fi</translation>
    </message>
</context>
<context>
    <name>netsetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Volver</translation>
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
        <translation>¡Subida completada!</translation>
    </message>
</context>
<context>
    <name>queryDialog</name>
    <message>
        <source>病  历  号：</source>
        <translation>N.º historia:</translation>
    </message>
</context>
<context>
    <name>testLanguageCustomDialog</name>
    <message>
        <source>英文</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chino</translation>
    </message>
</context>
<context>
    <name>updateInterface</name>
    <message>
        <source>更新说明</source>
        <translation>Notas de la versión</translation>
    </message>
</context>
</TS>
