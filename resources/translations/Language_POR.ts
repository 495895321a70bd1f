<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>A4Page</name>
    <message>
        <source>打印中</source>
        <translation>Imprimindo</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>英式单位</source>
        <translation>Unidades convencionais</translation>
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
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>BunSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>系数:</source>
        <translation>Fator:</translation>
    </message>
    <message>
        <source>系数无效，请重新输入</source>
        <translation>Fator inválido, digite novamente</translation>
    </message>
    <message>
        <source>如果修改定标系数</source>
        <translation>Se os fatores de calibração forem alterados,</translation>
    </message>
    <message>
        <source>需要重新做质控检测</source>
        <translation>os controles CQ devem ser refeitos</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Salvando</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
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
        <translation>Cancelando a análise, aguarde</translation>
    </message>
</context>
<context>
    <name>CheckCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Imprimir teste</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Nome da clínica</translation>
    </message>
    <message>
        <source>种类设置</source>
        <translation>Espécies</translation>
    </message>
    <message>
        <source>单  位</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>项目语言</source>
        <translation>Idioma dos testes</translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Imprimindo</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Nenhuma impressora externa encontrada</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Reconecte o cabo da impressora</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Sem papel, troque o rolo</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Em análise</translation>
    </message>
    <message>
        <source>是否提交补盘申请？</source>
        <translation>Solicitar disco de reposição?</translation>
    </message>
    <message>
        <source>提交中</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>提交成功！</source>
        <translation>Enviado!</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Cancelar a análise? O disco ficará inutilizado!</translation>
    </message>
    <message>
        <source>请联系当地经销商申请补盘。</source>
        <translation>Solicite um disco de reposição ao seu distribuidor local.</translation>
    </message>
    <message>
        <source>请联系</source>
        <translation>Entre em contato com </translation>
    </message>
    <message>
        <source>或当地经销商申请补盘。</source>
        <translation> ou com seu distribuidor local para um disco de reposição.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>O aparelho está offline e não pode enviar. Solicite um disco de reposição ao seu distribuidor local e conecte-se em [Configurações]-[Comunicação] para enviar da próxima vez.</translation>
    </message>
    <message>
        <source>由于设备未联网无法提交，请联系%1或当地经销商申请补盘。请前往【设置】-【通讯】完成网络连接，下次可正常提交。</source>
        <translation>O aparelho está offline e não pode enviar. Solicite um disco de reposição a %1 ou ao seu distribuidor local e conecte-se em [Configurações]-[Comunicação] para enviar da próxima vez.</translation>
    </message>
    <message>
        <source>未提交成功，请联系当地经销商申请补盘。</source>
        <translation>Falha no envio. Solicite um disco de reposição ao seu distribuidor local.</translation>
    </message>
    <message>
        <source>未提交成功，请联系</source>
        <translation>Falha no envio. Entre em contato com </translation>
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
        <translation>Próxima</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>宠物种类:</source>
        <translation>Espécie:</translation>
    </message>
    <message>
        <source>宠物昵称:</source>
        <translation>Paciente:</translation>
    </message>
    <message>
        <source>病历号:</source>
        <translation>Nº:</translation>
    </message>
    <message>
        <source>样本类型:</source>
        <translation>Amostra:</translation>
    </message>
    <message>
        <source>宠物性别:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>宠物年龄:</source>
        <translation>Idade:</translation>
    </message>
    <message>
        <source>检测时间:</source>
        <translation>Analisado:</translation>
    </message>
    <message>
        <source>样本状态:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Exame</translation>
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
        <translation>Ref.</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Código de erro: %1</translation>
    </message>
    <message>
        <source>备注：样本混匀不充分，结果仅供参考</source>
        <translation>Obs.: amostra mal homogeneizada; resultados apenas orientativos</translation>
    </message>
    <message>
        <source>备注：检测过程中温度异常，结果仅供参考</source>
        <translation>Obs.: temperatura anormal durante a análise; resultados apenas orientativos</translation>
    </message>
    <message>
        <source>样本是否使用EDTA抗凝管采集？</source>
        <translation>A amostra foi colhida em tubo EDTA?</translation>
    </message>
    <message>
        <source>备注：EDTA抗凝样本，结果仅供参考</source>
        <translation>Obs.: amostra EDTA; resultados apenas orientativos</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Retire o disco</translation>
    </message>
</context>
<context>
    <name>ChkTypeSelectDialog</name>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Pré-anestésico (7+3)</translation>
    </message>
    <message>
        <source>电解质内部检测盘片</source>
        <translation>Disco interno de eletrólitos</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Nenhum registro encontrado!</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>导  出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>删  除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Insira um pen drive USB</translation>
    </message>
    <message>
        <source>文件已经存在，是否替换现有文件</source>
        <translation>O arquivo já existe. Substituir?</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Salvando</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>确定删除?</source>
        <translation>Excluir?</translation>
    </message>
    <message>
        <source>删除后无法恢复</source>
        <translation>Não é possível desfazer</translation>
    </message>
    <message>
        <source>设备将会重启</source>
        <translation>O aparelho será reiniciado</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Falha ao excluir</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Excluído</translation>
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
        <translation>Início:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>DateTimeSelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>查 询</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Início:</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Salvar</translation>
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
        <translation>A data e a hora do sistema estão erradas. Ajuste a data e a hora atuais.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Salvo!</translation>
    </message>
</context>
<context>
    <name>DebugAgingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Atualizar</translation>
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
        <translation>Última sincr. com servidor: %1</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>Nº do aparelho:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configure a rede na página de comunicação</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>O arquivo de atualização ainda não foi baixado. Atualize mais tarde.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>Já é a versão mais recente!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Rede desconectada. Conecte novamente.</translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>Nova versão encontrada, atualize</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Atualização concluída!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Falha na atualização!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Sem aceitar a política de privacidade, os resultados não podem ser enviados ao servidor. Aceitar?</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Compactando</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Falha no envio!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Envio concluído!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tempo de envio esgotado!</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>您已开机超过24小时,设备将在倒计时结束后自动重启。如不想重启，请及时点击取消</source>
        <translation>O analisador está ligado há mais de 24 horas e será reiniciado ao fim da contagem regressiva. Para evitar, toque em Cancelar.</translation>
    </message>
    <message>
        <source>倒计时:%1</source>
        <translation>Contagem regressiva: %1</translation>
    </message>
</context>
<context>
    <name>DiscCodeDialog</name>
    <message>
        <source>建议使用抗凝血浆、血清
溶血样本可能导致异常结果</source>
        <translation>Recomenda-se plasma anticoagulado ou soro
Amostras hemolisadas podem alterar os resultados</translation>
    </message>
    <message>
        <source>建议使用肝素锂抗凝管采血
采血后立即检测
无需添加稀释液
请勿使用溶血样本</source>
        <translation>Colher em tubos com heparina de lítio
Analisar logo após a coleta
Não é preciso diluente
Não usar amostras hemolisadas</translation>
    </message>
    <message>
        <source>样本：请使用血浆或血清
样本加样量：100uL
样本制备完成后请立即检测</source>
        <translation>Amostra: plasma ou soro
Volume: 100uL
Analisar assim que a amostra estiver pronta</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>请扫描盘片信息</source>
        <translation>Escaneie o código do disco</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Código de erro: 0212</translation>
    </message>
    <message>
        <source>盘片已过期,请更换盘片</source>
        <translation>O disco está vencido. Use outro disco.</translation>
    </message>
    <message>
        <source>当前软件版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成软件升级。</source>
        <translation>O software não está atualizado. Atualize em Configurações → Informações do aparelho.</translation>
    </message>
    <message>
        <source>演示二维码无法使用，请重新扫描</source>
        <translation>Um código de demonstração não pode ser usado. Escaneie novamente.</translation>
    </message>
    <message>
        <source>请扫描铝箔袋上二维码</source>
        <translation>Escaneie o código do envelope de alumínio</translation>
    </message>
    <message>
        <source>盘片二维码已使用过,请勿重复扫描</source>
        <translation>Este código de disco já foi usado. Não o escaneie novamente.</translation>
    </message>
    <message>
        <source>当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1版本升级。</source>
        <translation>O hardware 1 não está atualizado. Atualize em Configurações → Informações do aparelho.</translation>
    </message>
    <message>
        <source>当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2版本升级。</source>
        <translation>O hardware 2 não está atualizado. Atualize em Configurações → Informações do aparelho.</translation>
    </message>
    <message>
        <source>首次使用“凝血四项检测盘片”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Antes do primeiro disco de coagulação de 4 testes, ajuste o aparelho com o disco de ajuste a conforme suas instruções.</translation>
    </message>
    <message>
        <source>首次使用“凝血检查盘片(4)”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。</source>
        <translation>Antes do primeiro disco de coagulação (4), ajuste o aparelho com o disco de ajuste a conforme suas instruções.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Código inválido. Escaneie novamente.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;?</source>
        <translation>Analisar &quot;%1&quot;?</translation>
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
        <translation>Explicação</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>Nº ficha</translation>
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
        <translation>Fêmea</translation>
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
        <translation>Voltar</translation>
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
        <translation>O cartão foi incubado fora do analisador a 37 °C por 15 minutos?
(Respeite rigorosamente este tempo, ou a análise pode falhar.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外37℃恒温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>O cartão foi incubado fora do analisador a 37 °C por 10 minutos?
(Respeite rigorosamente este tempo, ou a análise pode falhar.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>O cartão foi incubado em temperatura ambiente por 10 minutos após adicionar a amostra?
(Respeite rigorosamente este tempo, ou a análise pode falhar.)</translation>
    </message>
    <message>
        <source>是否加样后已经室温孵育15分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>O cartão foi incubado em temperatura ambiente por 15 minutos após adicionar a amostra?
(Respeite rigorosamente este tempo, ou a análise pode falhar.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测
再室温孵育10分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Protegido da luz, diluente incubado 5 min, amostra adicionada
e depois 10 minutos em temperatura ambiente?
(Respeite rigorosamente este tempo, ou a análise pode falhar.)</translation>
    </message>
    <message>
        <source>检测卡是否已在设备外孵育%1分钟？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>O cartão foi incubado fora do analisador por %1 minutos?
(Respeite rigorosamente este tempo, ou a análise pode falhar.)</translation>
    </message>
    <message>
        <source>是否避光操作，稀释液孵育5 min后加样检测？
（请严格按照上述时间完成孵育，以免造成检测失败）</source>
        <translation>Protegido da luz, diluente incubado 5 min antes de adicionar a amostra?
(Respeite rigorosamente este tempo, ou a análise pode falhar.)</translation>
    </message>
    <message>
        <source>犬C-反应蛋白</source>
        <translation>Proteína C reativa canina</translation>
    </message>
    <message>
        <source>猫血清淀粉样蛋白A</source>
        <translation>Amiloide A sérica felina</translation>
    </message>
    <message>
        <source>犬瘟热病毒抗体</source>
        <translation>Anticorpos contra o vírus da cinomose</translation>
    </message>
    <message>
        <source>犬细小病毒抗体</source>
        <translation>Anticorpos contra o parvovírus canino</translation>
    </message>
    <message>
        <source>猫瘟热病毒抗体</source>
        <translation>Anticorpos contra o vírus da panleucopenia felina</translation>
    </message>
    <message>
        <source>猫疱疹病毒抗体</source>
        <translation>Anticorpos contra o herpesvírus felino</translation>
    </message>
    <message>
        <source>猫杯状病毒抗体</source>
        <translation>Anticorpos contra o calicivírus felino</translation>
    </message>
    <message>
        <source>犬细小病毒</source>
        <translation>Parvovírus canino</translation>
    </message>
    <message>
        <source>犬瘟热病毒</source>
        <translation>Vírus da cinomose</translation>
    </message>
    <message>
        <source>犬冠状病毒</source>
        <translation>Coronavírus canino</translation>
    </message>
    <message>
        <source>犬孕酮</source>
        <translation>Progesterona canina</translation>
    </message>
    <message>
        <source>猫胰腺特异性脂肪酶</source>
        <translation>Lipase pancreática específica felina</translation>
    </message>
    <message>
        <source>犬胰腺特异性脂肪酶</source>
        <translation>Lipase pancreática específica canina</translation>
    </message>
    <message>
        <source>猫冠状病毒</source>
        <translation>Coronavírus felino</translation>
    </message>
    <message>
        <source>猫疱疹病毒</source>
        <translation>Herpesvírus felino</translation>
    </message>
    <message>
        <source>猫瘟热病毒</source>
        <translation>Vírus da panleucopenia felina</translation>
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
        <translation>Antígeno do vírus da leucemia felina</translation>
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
        <translation>Cancelando a análise, aguarde</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Cancelar a análise? Após confirmar, o cartão será inutilizado!</translation>
    </message>
</context>
<context>
    <name>ImmCheckResultDialog</name>
    <message>
        <source>0401 通讯故障</source>
        <translation>0401 Erro de comunicação</translation>
    </message>
    <message>
        <source>0402 通讯线已断开，请重新连接</source>
        <translation>0402 Cabo desconectado, conecte novamente</translation>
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
        <translation>Próxima</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Espécie: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Tutor: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Nº ficha: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Idade: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Tipo de amostra: %1</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Lote do cartão: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Exame</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretação</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Interpretação do resultado de %1</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Hora do laudo: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Realizado por: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Revisado por: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Resultado válido somente para esta amostra</translation>
    </message>
    <message>
        <source>是否继续“快速检测”？</source>
        <translation>Continuar com o teste rápido?</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Código de erro: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Cabo desconectado, conecte novamente</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Laudo de imunologia</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Espécie: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Tutor: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Nº ficha: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Idade: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Tipo de amostra: %1</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Lote do cartão: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Enviado:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Analisado: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Impresso: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Exame</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Intervalo de referência</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Obs.: como o diagnóstico de cada caso é complexo e individual, esta interpretação é apenas orientativa e não é a única base para um diagnóstico.</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Solicitante:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Realizado por:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Revisado por:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Observações:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Nota: resultado válido somente para esta amostra</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Infecção leve</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Infecção moderada</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Infecção grave</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Inflamação</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Infecção severa</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Nível de anticorpos baixo</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Nível de anticorpos médio</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Nível de anticorpos alto</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Fracamente positivo</translation>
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
        <translation>Elevado</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Normal baixo</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Suspeito</translation>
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
        <translation>Suspeita de disfunção cardíaca, recomenda-se investigar</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Recomenda-se avaliação cardíaca adicional</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Disfunção adrenocortical, avaliar com outros exames</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Disfunção adrenocortical, avaliar com a clínica e outros resultados</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Suspeita de alteração renal (investigar)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Doença renal provável</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Alto risco de infecção (investigar)</translation>
    </message>
    <message>
        <source>&lt;%1mg/L 正常</source>
        <translation>&lt;%1mg/L Normal</translation>
    </message>
    <message>
        <source>%1-%2mg/L 轻度感染</source>
        <translation>%1-%2mg/L Infecção leve</translation>
    </message>
    <message>
        <source>%1-%2mg/L 中度感染</source>
        <translation>%1-%2mg/L Infecção moderada</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 重度感染</source>
        <translation>&gt;%1mg/L Infecção grave</translation>
    </message>
    <message>
        <source>%1-%2mg/L 观察期</source>
        <translation>%1-%2mg/L Observação</translation>
    </message>
    <message>
        <source>%1-%2mg/L 炎症期</source>
        <translation>%1-%2mg/L Inflamação</translation>
    </message>
    <message>
        <source>&gt;%1mg/L 严重感染</source>
        <translation>&gt;%1mg/L Infecção severa</translation>
    </message>
    <message>
        <source>&lt;%1IU/L 阴性</source>
        <translation>&lt;%1IU/L Negativo</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平低</source>
        <translation>%1-%2IU/L Nível de anticorpos baixo</translation>
    </message>
    <message>
        <source>%1-%2IU/L 抗体水平中等</source>
        <translation>%1-%2IU/L Nível de anticorpos médio</translation>
    </message>
    <message>
        <source>≥%1IU/L 抗体水平高</source>
        <translation>≥%1IU/L Nível de anticorpos alto</translation>
    </message>
    <message>
        <source>≤%1ug/mL 阴性</source>
        <translation>≤%1ug/mL Negativo</translation>
    </message>
    <message>
        <source>&gt;%1ug/mL 弱阳性</source>
        <translation>&gt;%1ug/mL Fracamente positivo</translation>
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
        <translation>&lt;%1nmol/L Baixo</translation>
    </message>
    <message>
        <source>%1-%2nmol/L 正常偏低</source>
        <translation>%1-%2nmol/L Normal baixo</translation>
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
        <translation>%1-%2pmol/L Disfunção cardíaca, nível alto, recomenda-se investigar</translation>
    </message>
    <message>
        <source>&gt;%1pmol/L 阳性</source>
        <translation>&gt;%1pmol/L Positivo</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 肾上腺皮质功能异常，建议结合其它检查仪器判断</source>
        <translation>&lt;%1ng/mL Disfunção adrenocortical, recomenda-se avaliar com outros exames</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 正常</source>
        <translation>%1-%2ng/mL Normal</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断</source>
        <translation>&gt;%1ng/mL Disfunção adrenocortical, recomenda-se avaliar com a clínica e outros resultados</translation>
    </message>
    <message>
        <source>&lt;%1ug/dL 阴性</source>
        <translation>&lt;%1ug/dL Negativo</translation>
    </message>
    <message>
        <source>%1-%2ug/dL 疑似肾脏异常（建议进一步检查）</source>
        <translation>%1-%2ug/dL Suspeita de alteração renal (recomenda-se investigar)</translation>
    </message>
    <message>
        <source>&gt;%1ug/dL 患肾脏疾病可能性高</source>
        <translation>&gt;%1ug/dL Doença renal provável</translation>
    </message>
    <message>
        <source>&lt;%1ng/mL 阴性</source>
        <translation>&lt;%1ng/mL Negativo</translation>
    </message>
    <message>
        <source>%1-%2ng/mL 感染风险高(需进一步检查)</source>
        <translation>%1-%2ng/mL Alto risco de infecção (investigação necessária)</translation>
    </message>
    <message>
        <source>&gt;%1ng/mL 阳性</source>
        <translation>&gt;%1ng/mL Positivo</translation>
    </message>
    <message>
        <source>请联系当地经销商或%1</source>
        <translation>Entre em contato com seu distribuidor local ou %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Entre em contato com seu distribuidor local</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Exame: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Resultado: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Interpretação: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Hora do laudo: %1</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请扫描检测卡信息</source>
        <translation>Escaneie o código do cartão</translation>
    </message>
    <message>
        <source>故障码：0212</source>
        <translation>Código de erro: 0212</translation>
    </message>
    <message>
        <source>检测卡已过期,请更换检测卡</source>
        <translation>Cartão vencido. Use outro cartão.</translation>
    </message>
    <message>
        <source>检测卡二维码已使用过,请勿重复扫描</source>
        <translation>Este código de cartão já foi usado. Não escaneie novamente.</translation>
    </message>
    <message>
        <source>二维码信息有误,请重新扫描</source>
        <translation>Código inválido. Escaneie novamente.</translation>
    </message>
    <message>
        <source>确定检测&quot;%1&quot;</source>
        <translation>Analisar &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>ImmDeviceInfoDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Enviar</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>设备编号:</source>
        <translation>Nº do aparelho:</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configure a rede na página de comunicação</translation>
    </message>
    <message>
        <source>升级文件未下载完，请稍后升级</source>
        <translation>O arquivo de atualização ainda não foi baixado. Atualize mais tarde.</translation>
    </message>
    <message>
        <source>已经是最新程序!</source>
        <translation>Já é a versão mais recente!</translation>
    </message>
    <message>
        <source>网络断开，请重新连接网络</source>
        <translation>Rede desconectada. Conecte novamente.</translation>
    </message>
    <message>
        <source>免疫硬件发现新版本,请更新</source>
        <translation>Nova versão do hardware de imunologia, atualize</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Atualização concluída!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Falha na atualização!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>Cabo de comunicação desconectado. Conecte novamente!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>Erro de comunicação!</translation>
    </message>
    <message>
        <source>正在压缩</source>
        <translation>Compactando</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>上传失败!</source>
        <translation>Falha no envio!</translation>
    </message>
    <message>
        <source>上传成功!</source>
        <translation>Envio concluído!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tempo de envio esgotado!</translation>
    </message>
</context>
<context>
    <name>ImmFaultBox</name>
    <message>
        <source>故障码：0401</source>
        <translation>Código de erro: 0401</translation>
    </message>
    <message>
        <source>通讯故障</source>
        <translation>Falha de comunicação</translation>
    </message>
    <message>
        <source>故障码：0402</source>
        <translation>Código de erro: 0402</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接</source>
        <translation>Cabo desconectado, conecte novamente</translation>
    </message>
    <message>
        <source>故障码：0004</source>
        <translation>Código de erro: 0004</translation>
    </message>
    <message>
        <source>请联系当地经销商或</source>
        <translation>Entre em contato com seu distribuidor local ou</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Entre em contato com seu distribuidor local</translation>
    </message>
    <message>
        <source>故障码：0405</source>
        <translation>Código de erro: 0405</translation>
    </message>
    <message>
        <source>故障码：0406</source>
        <translation>Código de erro: 0406</translation>
    </message>
    <message>
        <source>故障码：0407</source>
        <translation>Código de erro: 0407</translation>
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
        <translation>Próximo</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Abrindo gaveta...</translation>
    </message>
    <message>
        <source>请将检测卡放入机器</source>
        <translation>Insira o cartão no analisador</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Fechando gaveta...</translation>
    </message>
</context>
<context>
    <name>ImmPatientInformationDialog</name>
    <message>
        <source>确定取消检测?确定后检测卡将作废!</source>
        <translation>Cancelar a análise? Após confirmar, o cartão será inutilizado!</translation>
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
        <translation>Próxima</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Sangue total</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Soro</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>粪  便</source>
        <translation>Fezes</translation>
    </message>
    <message>
        <source>结膜上皮细胞 </source>
        <translation>Células conjuntivais</translation>
    </message>
    <message>
        <source>口腔上皮细胞 </source>
        <translation>Células orais</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Sangue total</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Soro</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>粪便</source>
        <translation>Fezes</translation>
    </message>
    <message>
        <source>结膜上皮细胞</source>
        <translation>Células epiteliais conjuntivais</translation>
    </message>
    <message>
        <source>口腔上皮细胞</source>
        <translation>Células epiteliais orais</translation>
    </message>
</context>
<context>
    <name>InHubSettingDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Salvar</translation>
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
        <translation>Porta</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo</translation>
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
        <translation>Próximo</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请输入质控品批号:</source>
        <translation>Lote do controle:</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Cancelar a análise? O disco não poderá mais ser usado!</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Digite a senha:</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Senha incorreta</translation>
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
        <translation>Imunologia</translation>
    </message>
    <message>
        <source>新品介绍</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>生产老化</source>
        <translation>Amaciamento</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Envelhecimento</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Info do erro</translation>
    </message>
    <message>
        <source>故障码:%1</source>
        <translation>Código de erro: %1</translation>
    </message>
    <message>
        <source>免疫设备开机报错</source>
        <translation>Erro na inicialização do módulo de imunologia </translation>
    </message>
    <message>
        <source>是否退出程序并关机？</source>
        <translation>Sair e desligar o analisador?</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>软件发现新版本,请更新</source>
        <translation>Nova versão de software encontrada, atualize</translation>
    </message>
    <message>
        <source>硬件1发现新版本,请更新</source>
        <translation>Novo firmware da placa principal encontrado, atualize</translation>
    </message>
    <message>
        <source>硬件2发现新版本,请更新</source>
        <translation>Novo firmware FPGA encontrado, atualize</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Software: </translation>
    </message>
    <message>
        <source>硬件1</source>
        <translation>Placa principal: </translation>
    </message>
    <message>
        <source>硬件2</source>
        <translation>FPGA: </translation>
    </message>
    <message>
        <source>免疫硬件</source>
        <translation>Módulo de imunologia: </translation>
    </message>
    <message>
        <source>发现新版本,请更新</source>
        <translation>nova versão encontrada, atualize</translation>
    </message>
    <message>
        <source>更新成功!</source>
        <translation>Atualização concluída!</translation>
    </message>
    <message>
        <source>更新失败!</source>
        <translation>Falha na atualização!</translation>
    </message>
    <message>
        <source>通讯线已断开，请重新连接!</source>
        <translation>O cabo está desconectado. Conecte-o novamente!</translation>
    </message>
    <message>
        <source>通讯故障!</source>
        <translation>Erro de comunicação!</translation>
    </message>
    <message>
        <source>扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；</source>
        <translation>Erro do leitor. Reconecte o leitor externo; reinicie o aparelho se for o leitor interno.</translation>
    </message>
    <message>
        <source>故障码：0302</source>
        <translation>Código de erro: 0302</translation>
    </message>
    <message>
        <source>检测进行中，无法做质控</source>
        <translation>Há uma análise em andamento; CQ impossível</translation>
    </message>
    <message>
        <source>确认进行质控检测？</source>
        <translation>Iniciar uma análise CQ?</translation>
    </message>
    <message>
        <source>如做生化检测请返回主界面</source>
        <translation>Para uma análise bioquímica, volte à tela principal</translation>
    </message>
    <message>
        <source>当前硬件版本1不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1升级。</source>
        <translation>O firmware do hardware 1 está desatualizado. Atualize em &quot;Configurações do sistema&quot; → &quot;Informações do aparelho&quot;.</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Sem papel, troque o rolo</translation>
    </message>
</context>
<context>
    <name>Net3GConfigureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>连  接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>没有连接网络</source>
        <translation>Nenhuma rede conectada</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Conectado ao servidor</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Falha na conexão de rede</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Conexão de rede perdida</translation>
    </message>
    <message>
        <source>已拨号，未连接至服务器</source>
        <translation>Linha ativa, sem servidor</translation>
    </message>
</context>
<context>
    <name>NetworkSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>无线局域网</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>蜂窝网络</source>
        <translation>Rede celular</translation>
    </message>
</context>
<context>
    <name>NotStoredBox</name>
    <message>
        <source>结果未保存</source>
        <translation>Resultado não salvo</translation>
    </message>
    <message>
        <source>数据库写入失败</source>
        <translation>Falha ao gravar no banco de dados</translation>
    </message>
    <message>
        <source>请打印或抄录本次结果</source>
        <translation>Imprima ou anote este resultado</translation>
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
        <translation>O valor não pode passar de %1</translation>
    </message>
</context>
<context>
    <name>OperateSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>撕蓝膜提示</source>
        <translation>Aviso do filme</translation>
    </message>
    <message>
        <source>水盒盘提示</source>
        <translation>Aviso da bandeja de água</translation>
    </message>
    <message>
        <source>样本离心提示</source>
        <translation>Aviso de centrifugação</translation>
    </message>
</context>
<context>
    <name>OrganizationCustomDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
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
        <translation>Telefone:</translation>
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
        <translation>Próximo</translation>
    </message>
    <message>
        <source>进 舱</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>出舱中...</source>
        <translation>Abrindo gaveta...</translation>
    </message>
    <message>
        <source>请将盘片放入机器</source>
        <translation>Coloque o disco na gaveta</translation>
    </message>
    <message>
        <source>进舱中...</source>
        <translation>Fechando gaveta...</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Entre em contato com seu distribuidor local</translation>
    </message>
    <message>
        <source>或</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Código de erro: %1</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商。</source>
        <translation>0304 Falha de hardware. Se o erro se repetir, interrompa a análise e contate seu distribuidor local.</translation>
    </message>
    <message>
        <source>0304 硬件故障，如重复报错，请中断检测并联系当地经销商或service@vextal.com。</source>
        <translation>0304 Falha de hardware. Se o erro se repetir, interrompa a análise e contate seu distribuidor local ou service@vextal.com.</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       LAUDO DE BIOQUÍMICA</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Espécie: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Tutor: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Nº ficha: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Idade: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Amostra: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Lote do disco: %1</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Hora do laudo: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Realizado por: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Revisado por: </translation>
    </message>
    <message>
        <source>打印中</source>
        <translation>Imprimindo</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Laudo de bioquímica</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>Laudo CQ</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Espécie: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Tutor: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Nº ficha: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Idade: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Amostra: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Lote do disco: %1</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Lote do controle: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Enviado: </translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Analisado: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Impresso: %1</translation>
    </message>
    <message>
        <source>请取出盘片</source>
        <translation>Retire o disco</translation>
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
        <translation>Infecção leve</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Infecção moderada</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Infecção grave</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Inflamação</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Infecção severa</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Nível de anticorpos baixo</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Nível de anticorpos médio</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Nível de anticorpos alto</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Fracamente positivo</translation>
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
        <translation>Baixo</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Normal baixo</translation>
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
        <translation>Envio por cabo</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Envio para nuvem</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>Envio ao LIS</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>Hub LAN</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Nenhuma impressora externa encontrada</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Reconecte o cabo da impressora</translation>
    </message>
    <message>
        <source>纸已用完，请更换打印纸</source>
        <translation>Sem papel, troque o rolo</translation>
    </message>
    <message>
        <source>打印完成</source>
        <translation>Impressão concluída</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>Imprimir o laudo de resultados?</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Nenhum cabo de dados conectado!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Envio concluído!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configure a rede na página de comunicação</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Não conectado à rede de destino!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Não conectado à rede de destino!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tempo de envio esgotado!</translation>
    </message>
    <message>
        <source>备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。</source>
        <translation>Obs.: como o diagnóstico de cada caso é complexo e individual, esta interpretação é apenas orientativa e não é a única base para um diagnóstico.</translation>
    </message>
    <message>
        <source>宠物种类：%1</source>
        <translation>Espécie: %1</translation>
    </message>
    <message>
        <source>宠物昵称：%1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <source>主人姓名：%1</source>
        <translation>Tutor: %1</translation>
    </message>
    <message>
        <source>病 历 号：%1</source>
        <translation>Nº ficha: %1</translation>
    </message>
    <message>
        <source>宠物性别：%1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>宠物年龄：%1</source>
        <translation>Idade: %1</translation>
    </message>
    <message>
        <source>样本类型：%1</source>
        <translation>Tipo de amostra: %1</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Enviado:</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Analisado: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Impresso: %1</translation>
    </message>
    <message>
        <source>送 检 者：</source>
        <translation>Solicitante:</translation>
    </message>
    <message>
        <source>检 验 者：</source>
        <translation>Realizado por:</translation>
    </message>
    <message>
        <source>审 核 者：</source>
        <translation>Revisado por:</translation>
    </message>
    <message>
        <source>注：本次检验结果仅对该样本负责</source>
        <translation>Nota: resultado válido somente para esta amostra</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Exame</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significado clínico</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Lote do disco: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretação</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>备    注：%1</source>
        <translation>Observações: %1</translation>
    </message>
    <message>
        <source>免疫检验报告单</source>
        <translation>Laudo de imunologia</translation>
    </message>
    <message>
        <source>检测卡批号：%1</source>
        <translation>Lote do cartão: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Observações:</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Sem aceitar a política de privacidade, os resultados não podem ser enviados ao servidor. Aceitar?</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Enviando</translation>
    </message>
</context>
<context>
    <name>PanelTypeHelpDialog</name>
    <message>
        <source>跳  过</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>上 一 步</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Não mostrar mais</translation>
    </message>
    <message>
        <source>盘片是否已撕掉蓝色膜?</source>
        <translation>O filme azul foi retirado do disco?</translation>
    </message>
    <message>
        <source>释放稀释液</source>
        <translation>Liberar o diluente</translation>
    </message>
    <message>
        <source>将盘片平放在桌面上，用拇指按压稀释液按钮，直到听到“咔”的一声，稀释液即被释放。</source>
        <translation>Coloque o disco plano sobre a mesa e pressione com o polegar o botão do diluente até ouvir um clique: o diluente é liberado.</translation>
    </message>
    <message>
        <source>加入样本</source>
        <translation>Adicionar a amostra</translation>
    </message>
    <message>
        <source>用移液器吸取样本，垂直插入加样孔，缓慢注入至样本腔加满，不要产生气泡。</source>
        <translation>Aspire a amostra com a pipeta, insira-a na vertical no orifício de amostra e encha a câmara devagar, sem bolhas.</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>现用密码:</source>
        <translation>Senha atual:</translation>
    </message>
    <message>
        <source>新密码:</source>
        <translation>Nova senha:</translation>
    </message>
    <message>
        <source>确认新密码:</source>
        <translation>Confirmar senha:</translation>
    </message>
    <message>
        <source>旧密码验证失败</source>
        <translation>A senha atual está incorreta</translation>
    </message>
    <message>
        <source>两次输入的新密码不一致，请确认</source>
        <translation>As novas senhas não coincidem</translation>
    </message>
    <message>
        <source>新旧密码不能相同</source>
        <translation>A nova senha deve ser diferente da anterior</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>A senha não pode ficar vazia, verifique!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo</translation>
    </message>
</context>
<context>
    <name>PatientInformationDialog</name>
    <message>
        <source>上 一 步</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>取 消 检 测</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>*宠物种类：</source>
        <translation>*Espécie:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Paciente:</translation>
    </message>
    <message>
        <source>*宠物年龄：</source>
        <translation>*Idade:</translation>
    </message>
    <message>
        <source>病  历  号：</source>
        <translation>Nº ficha:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Tutor:</translation>
    </message>
    <message>
        <source>宠物性别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>带 * 为必填选项</source>
        <translation>Campos com * são obrigatórios</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Anos</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Fêmea</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Castrado</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>请输入宠物年龄</source>
        <translation>Digite a idade</translation>
    </message>
    <message>
        <source>确定取消检测?确定后盘片将作废!</source>
        <translation>Cancelar a análise? O disco ficará inutilizado!</translation>
    </message>
</context>
<context>
    <name>PhoneticCfg</name>
    <message>
        <source>请确定已经安装中文字库</source>
        <translation>Verifique se a fonte chinesa está instalada</translation>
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
        <translation>Desligue a alimentação</translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <source>我已阅读并同意《隐私政策》</source>
        <translation>Li e aceito a política de privacidade</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>ProgressBarSplashScreen</name>
    <message>
        <source>环境温度较低时，系统升温时间会延长。</source>
        <translation>Em ambiente frio, o aquecimento demora mais.</translation>
    </message>
    <message>
        <source>系统升温中...</source>
        <translation>Aquecendo...</translation>
    </message>
    <message>
        <source>系统自检中...</source>
        <translation>Autoteste...</translation>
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
        <translation>Análise iniciada</translation>
    </message>
    <message>
        <source>暂停检测</source>
        <translation>Análise pausada</translation>
    </message>
    <message>
        <source>初始化完毕</source>
        <translation>Inicialização concluída</translation>
    </message>
    <message>
        <source>混合中</source>
        <translation>Misturando</translation>
    </message>
    <message>
        <source>检测中</source>
        <translation>Em análise</translation>
    </message>
    <message>
        <source>HDL-C混合中</source>
        <translation>Misturando HDL-C</translation>
    </message>
    <message>
        <source>HDL-C检测中</source>
        <translation>Medindo HDL-C</translation>
    </message>
    <message>
        <source>检测完毕</source>
        <translation>Análise concluída</translation>
    </message>
    <message>
        <source>检测中止</source>
        <translation>Análise interrompida</translation>
    </message>
    <message>
        <source>iQC出错</source>
        <translation>Erro iQC</translation>
    </message>
    <message>
        <source>电机转速出错</source>
        <translation>Erro de velocidade do motor</translation>
    </message>
    <message>
        <source>温度故障</source>
        <translation>Erro de temperatura</translation>
    </message>
    <message>
        <source>检测出错</source>
        <translation>Erro de análise</translation>
    </message>
</context>
<context>
    <name>QCChkTypeSelectDialog</name>
    <message>
        <source>演示盘片</source>
        <translation>Disco de demonstração</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Perfil pré-anestésico</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Perfil de emergência</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Perfil check-up</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Eletrólitos</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Perfil hepático e renal</translation>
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
        <translation>Perfil pré-anestésico Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Perfil controle (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Perfil grandes animais</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Perfil amônia</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Perfil aves e répteis</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>Perfil GLU, lipídeos e HCY</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Perfil pancreatite</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Perfil gasometria</translation>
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
        <translation>Eletrólitos (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Perfil check-up Plus</translation>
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
        <translation>Perfil inflamação canino</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Perfil coagulação (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Perfil inflamação felino</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Perfil inflamação</translation>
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
        <translation>Emergência (13+4)</translation>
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
        <translation>Pré-anestésico Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Perfil equino (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Eletrólitos (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Perfil completo (19+5)</translation>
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
        <translation>Perfil diabetes (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Aves e répteis (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Grandes animais (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Inflamação canino (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Inflamação felino (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Perfil coagulação (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Hepático e renal (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Perfil inflamação (6+2)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Check-up (13+4)</translation>
    </message>
    <message>
        <source>手术前检查盘片(7+3)</source>
        <translation>Disco pré-anestésico (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Pré-anestésico Plus (9+2)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>没有质控项目！</source>
        <translation>Nenhum exame de CQ!</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Envio concluído!</translation>
    </message>
</context>
<context>
    <name>QCResultDialog</name>
    <message>
        <source>盘片批号: %1-</source>
        <translation>Lote do disco: %1-</translation>
    </message>
    <message>
        <source>检验项目           检验结果            单位
</source>
        <translation>Exame              Resultado           Unidade
</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Hora do laudo: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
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
        <translation>Próxima</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Lote do disco: %1</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Exame</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>是否打印结果报告？</source>
        <translation>Imprimir o laudo de resultados?</translation>
    </message>
    <message>
        <source>未发现外接打印机</source>
        <translation>Nenhuma impressora externa encontrada</translation>
    </message>
    <message>
        <source>请重新插拔打印机数据线</source>
        <translation>Reconecte o cabo da impressora</translation>
    </message>
    <message>
        <source>质控检验报告单</source>
        <translation>Laudo CQ</translation>
    </message>
    <message>
        <source>质控批号: %1</source>
        <translation>Lote CQ: %1</translation>
    </message>
    <message>
        <source>盘片批号：%1</source>
        <translation>Lote do disco: %1</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>检验时间：%1</source>
        <translation>Analisado: %1</translation>
    </message>
    <message>
        <source>打印时间：%1</source>
        <translation>Impresso: %1</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Observações:</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>没有质控批号！</source>
        <translation>Nenhum lote de CQ!</translation>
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
        <translation>Cão</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Cavalo</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Vaca leiteira</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Bovino</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Coelho</translation>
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
        <translation>Macaco</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Ovelha</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Suíno</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Camundongo</translation>
    </message>
    <message>
        <source>东部箱龟</source>
        <translation>Tartaruga-de-caixa</translation>
    </message>
    <message>
        <source>中国水龙</source>
        <translation>Dragão-d&apos;água-chinês</translation>
    </message>
    <message>
        <source>仓鼠</source>
        <translation>Hamster</translation>
    </message>
    <message>
        <source>和尚鹦鹉</source>
        <translation>Caturrita</translation>
    </message>
    <message>
        <source>射纹龟</source>
        <translation>Tartaruga-radiada</translation>
    </message>
    <message>
        <source>滑龟巴西龟</source>
        <translation>Tigre-d&apos;água</translation>
    </message>
    <message>
        <source>牡丹鹦鹉</source>
        <translation>Agapórnis</translation>
    </message>
    <message>
        <source>玄凤鹦鹉</source>
        <translation>Calopsita</translation>
    </message>
    <message>
        <source>玉米蛇</source>
        <translation>Cobra-do-milho</translation>
    </message>
    <message>
        <source>石斑龟/蛋龟/草龟</source>
        <translation>Tartaruga-de-Reeves</translation>
    </message>
    <message>
        <source>红腿陆龟</source>
        <translation>Jabuti-piranga</translation>
    </message>
    <message>
        <source>绿鬣蜥</source>
        <translation>Iguana-verde</translation>
    </message>
    <message>
        <source>苏卡达陆龟</source>
        <translation>Jabuti-africano</translation>
    </message>
    <message>
        <source>蓝舌石龙子</source>
        <translation>Escinco-de-língua-azul</translation>
    </message>
    <message>
        <source>虎皮鹦鹉</source>
        <translation>Periquito-australiano</translation>
    </message>
    <message>
        <source>蜜袋鼯</source>
        <translation>Petauro-do-açúcar</translation>
    </message>
    <message>
        <source>豚鼠</source>
        <translation>Porquinho-da-índia</translation>
    </message>
    <message>
        <source>豹纹陆龟</source>
        <translation>Tartaruga-leopardo</translation>
    </message>
    <message>
        <source>貂</source>
        <translation>Vison</translation>
    </message>
    <message>
        <source>金刚鹦鹉</source>
        <translation>Arara</translation>
    </message>
    <message>
        <source>鬃狮蜥蜴</source>
        <translation>Dragão-barbudo</translation>
    </message>
    <message>
        <source>鸽子</source>
        <translation>Pombo</translation>
    </message>
    <message>
        <source>黄缘龟</source>
        <translation>Tartaruga-de-caixa-de-borda-amarela</translation>
    </message>
    <message>
        <source>黄金蟒</source>
        <translation>Píton-dourada</translation>
    </message>
    <message>
        <source>龙猫</source>
        <translation>Chinchila</translation>
    </message>
    <message>
        <source>果糖胺反映动物近1-3周的平均血糖水平，不受单次采血时血糖波动的影响；
可结合下表评估糖尿病病畜的血糖控制效果：
果糖胺（umol/L）   正接受治疗糖尿病病畜的血糖控制效果
316-421            控制良好
421-473            控制一般
＞473              控制较差，需调整治疗方案
＜316              可能存在低血糖，需减少胰岛素用量</source>
        <translation>A frutosamina reflete a glicemia média das últimas 1-3 semanas e não é afetada pelas oscilações de glicose de uma única coleta;
Use a tabela abaixo para avaliar o controle glicêmico em animais diabéticos:
Frutosamina (umol/L)   Controle glicêmico em animais diabéticos tratados
316-421            Bom controle
421-473            Controle regular
&gt;473               Controle ruim, ajustar o tratamento
&lt;316               Possível hipoglicemia, reduzir a dose de insulina</translation>
    </message>
    <message>
        <source>升高常见于脱水、慢性炎症、免疫介导性疾病、肿瘤；降低常见于营养不良、肝功能不全、肾病、失血、肠道蛋白丢失</source>
        <translation>Aumentam em desidratação, inflamação crônica, doença imunomediada e neoplasia; diminuem em desnutrição, insuficiência hepática, nefropatia, perda de sangue e perda intestinal de proteínas</translation>
    </message>
    <message>
        <source>升高常见于脱水；降低常见于肝功能不全、肾小球疾病、蛋白丢失性肠病、营养不良、失血</source>
        <translation>Aumenta em desidratação; diminui em insuficiência hepática, glomerulopatia, enteropatia com perda de proteínas, desnutrição e perda de sangue</translation>
    </message>
    <message>
        <source>升高常见于恶性肿瘤、甲状旁腺功能亢进、维生素D中毒、肾上腺皮质功能减退；降低常见于低白蛋白血症、急性胰腺炎、产后低钙血症、肾功能衰竭</source>
        <translation>Aumenta em neoplasia maligna, hiperparatireoidismo, intoxicação por vitamina D e hipoadrenocorticismo; diminui em hipoalbuminemia, pancreatite aguda, hipocalcemia pós-parto e insuficiência renal</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞损伤、胆道阻塞</source>
        <translation>Aumenta em hemólise, lesão hepatocelular e obstrução biliar</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝细胞损伤</source>
        <translation>Aumenta em colestase, obstrução biliar e lesão hepatocelular</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、尿路阻塞；降低常见于肌肉量减少、恶病质</source>
        <translation>Aumenta em insuficiência renal, desidratação e obstrução urinária; diminui em perda de massa muscular e caquexia</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呕吐、呼吸性酸中毒代偿；降低常见于代谢性酸中毒、腹泻、肾功能衰竭、糖尿病酮症酸中毒</source>
        <translation>Aumenta em alcalose metabólica, vômitos e compensação de acidose respiratória; diminui em acidose metabólica, diarreia, insuficiência renal e cetoacidose diabética</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、幼龄动物生长期、维生素D中毒、甲状旁腺功能减退；降低常见于甲状旁腺功能亢进、营养不良、糖尿病治疗期</source>
        <translation>Aumenta em insuficiência renal, crescimento em animais jovens, intoxicação por vitamina D e hipoparatireoidismo; diminui em hiperparatireoidismo, desnutrição e durante o tratamento do diabetes</translation>
    </message>
    <message>
        <source>升高常见于甲状腺功能减退、糖尿病、肾上腺皮质功能亢进、胆汁淤积、肾病综合征；降低常见于肝功能不全、蛋白丢失性肠病、营养不良</source>
        <translation>Aumenta em hipotireoidismo, diabetes mellitus, hiperadrenocorticismo, colestase e síndrome nefrótica; diminui em insuficiência hepática, enteropatia com perda de proteínas e desnutrição</translation>
    </message>
    <message>
        <source>升高常见于糖尿病、应激、肾上腺皮质功能亢进、药物影响；降低常见于胰岛素瘤、肝功能不全、败血症、幼龄动物饥饿</source>
        <translation>Aumenta em diabetes mellitus, estresse, hiperadrenocorticismo e efeito de medicamentos; diminui em insulinoma, insuficiência hepática, sepse e jejum em animais jovens</translation>
    </message>
    <message>
        <source>升高常见于原发性肝细胞和肝胆系统疾病，代谢性紊乱，继发性肝脏疾病，药物影响</source>
        <translation>Aumenta em doença hepatocelular e hepatobiliar primária, distúrbios metabólicos, hepatopatia secundária e efeito de medicamentos</translation>
    </message>
    <message>
        <source>升高常见于肝细胞损伤、肌肉损伤、溶血</source>
        <translation>Aumenta em lesão hepatocelular, lesão muscular e hemólise</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、胆道阻塞、肝胆疾病、糖皮质激素影响</source>
        <translation>Aumenta em colestase, obstrução biliar, doença hepatobiliar e efeito de glicocorticoides</translation>
    </message>
    <message>
        <source>升高常见于胆汁淤积、骨骼生长或骨病、肾上腺皮质功能亢进、药物影响</source>
        <translation>Aumenta em colestase, crescimento ósseo ou doença óssea, hiperadrenocorticismo e efeito de medicamentos</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水、高蛋白饮食、消化道出血；降低常见于肝功能不全、门静脉短路、低蛋白饮食、多尿</source>
        <translation>Aumenta em insuficiência renal, desidratação, dieta rica em proteínas e hemorragia digestiva; diminui em insuficiência hepática, shunt portossistêmico, dieta pobre em proteínas e poliúria</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、痛风、组织大量分解、禽类脱水；降低常见于严重肝病</source>
        <translation>Aumenta em insuficiência renal, gota, destruição tecidual extensa e desidratação em aves; diminui em hepatopatia grave</translation>
    </message>
    <message>
        <source>升高常见于肾功能衰竭、尿路阻塞、肾上腺皮质功能减退、溶血；降低常见于呕吐、腹泻、利尿剂使用、厌食</source>
        <translation>Aumenta em insuficiência renal, obstrução urinária, hipoadrenocorticismo e hemólise; diminui em vômitos, diarreia, uso de diuréticos e anorexia</translation>
    </message>
    <message>
        <source>升高常见于脱水、饮水不足、尿崩症；降低常见于呕吐、腹泻、肾上腺皮质功能减退、利尿剂使用</source>
        <translation>Aumenta em desidratação, ingestão de água insuficiente e diabetes insípido; diminui em vômitos, diarreia, hipoadrenocorticismo e uso de diuréticos</translation>
    </message>
    <message>
        <source>升高常见于脱水、代谢性酸中毒；降低常见于呕吐、胃液丢失、代谢性碱中毒</source>
        <translation>Aumenta em desidratação e acidose metabólica; diminui em vômitos, perda de suco gástrico e alcalose metabólica</translation>
    </message>
    <message>
        <source>升高常见于肾功能不全、脱水；降低常见于营养不良、腹泻、糖尿病、反刍动物低镁血症</source>
        <translation>Aumenta em insuficiência renal e desidratação; diminui em desnutrição, diarreia, diabetes mellitus e hipomagnesemia dos ruminantes</translation>
    </message>
    <message>
        <source>升高常见于心肌损伤、肝细胞损伤、肌肉损伤、溶血、肿瘤</source>
        <translation>Aumenta em lesão miocárdica, hepatocelular ou muscular, hemólise e neoplasia</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、肠道疾病、糖皮质激素影响</source>
        <translation>Aumenta em pancreatite, insuficiência renal, doença intestinal e efeito de glicocorticoides</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、剧烈运动、肌内注射、心肌损伤、长时间躺卧</source>
        <translation>Aumenta em lesão muscular, exercício intenso, injeção intramuscular, lesão miocárdica e decúbito prolongado</translation>
    </message>
    <message>
        <source>升高常见于慢性炎症、感染、免疫介导性疾病、肿瘤、脱水；降低常见于免疫缺陷、失血、蛋白丢失性肠病</source>
        <translation>Aumentam em inflamação crônica, infecção, doença imunomediada, neoplasia e desidratação; diminuem em imunodeficiência, perda de sangue e enteropatia com perda de proteínas</translation>
    </message>
    <message>
        <source>升高常见于溶血性疾病、肝细胞摄取或结合胆红素障碍</source>
        <translation>Aumenta em hemólise e em falha na captação ou conjugação hepática da bilirrubina</translation>
    </message>
    <message>
        <source>升高常见于门静脉短路、肝功能衰竭、尿素循环障碍、高蛋白饮食</source>
        <translation>Aumenta em shunt portossistêmico, insuficiência hepática, distúrbios do ciclo da ureia e dieta rica em proteínas</translation>
    </message>
    <message>
        <source>升高常见于胰腺炎、肾功能不全、糖皮质激素影响</source>
        <translation>Aumenta em pancreatite, insuficiência renal e efeito de glicocorticoides</translation>
    </message>
    <message>
        <source>升高常见于组织缺氧、休克、败血症、剧烈运动、肝功能不全</source>
        <translation>Aumenta em hipóxia tecidual, choque, sepse, exercício intenso e insuficiência hepática</translation>
    </message>
    <message>
        <source>升高常见于代谢性碱中毒、呼吸性碱中毒；降低常见于代谢性酸中毒、呼吸性酸中毒</source>
        <translation>Aumenta em alcalose metabólica e respiratória; diminui em acidose metabólica e respiratória</translation>
    </message>
    <message>
        <source>升高常见于肝功能不全、门静脉短路、胆汁淤积</source>
        <translation>Aumentam em insuficiência hepática, shunt portossistêmico e colestase</translation>
    </message>
    <message>
        <source>升高常见于餐后采血、糖尿病、甲状腺功能减退、胰腺炎、原发性高脂血症；降低常见于营养不良、吸收不良</source>
        <translation>Aumentam em coleta pós-prandial, diabetes mellitus, hipotireoidismo, pancreatite e hiperlipidemia primária; diminuem em desnutrição e má absorção</translation>
    </message>
    <message>
        <source>（1）＜10mg/L：正常;
（2）10-30mg/L：轻度炎症，建议结合临床复查;
（3）＞30mg/L：明显的全身性炎症反应</source>
        <translation>(1) &lt;10mg/L: normal;
(2) 10-30mg/L: inflamação leve, recomenda-se repetir conforme a clínica;
(3) &gt;30mg/L: resposta inflamatória sistêmica acentuada</translation>
    </message>
    <message>
        <source>（1）＜5ug/mL：正常;
（2）5-20ug/mL：轻度炎症，建议结合临床复查;
（3）＞20ug/mL：明显的全身性炎症反应</source>
        <translation>(1) &lt;5ug/mL: normal;
(2) 5-20ug/mL: inflamação leve, recomenda-se repetir conforme a clínica;
(3) &gt;20ug/mL: resposta inflamatória sistêmica acentuada</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：抗体水平不足，建议接种疫苗;
（2）弱阳性 (+)：抗体水平偏低，建议加强免疫;
（3）阳性 (++)：抗体水平具有保护力</source>
        <translation>(1) Negativo (-): nível de anticorpos insuficiente, recomenda-se vacinar;
(2) Fracamente positivo (+): nível de anticorpos baixo, recomenda-se reforço;
(3) Positivo (++): nível de anticorpos protetor</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬细小病毒抗原;
（2）阳性 (+)：检出犬细小病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antígeno do parvovírus canino não detectado;
(2) Positivo (+): antígeno do parvovírus canino detectado, indica infecção</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬瘟热病毒抗原;
（2）阳性 (+)：检出犬瘟热病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antígeno do vírus da cinomose não detectado;
(2) Positivo (+): antígeno do vírus da cinomose detectado, indica infecção</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出犬冠状病毒抗原;
（2）阳性 (+)：检出犬冠状病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antígeno do coronavírus canino não detectado;
(2) Positivo (+): antígeno do coronavírus canino detectado, indica infecção</translation>
    </message>
    <message>
        <source>（1）＜3.5ug/L：正常;
（2）3.5-5.3ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞5.3ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;3,5ug/L: normal;
(2) 3,5-5,3ug/L: suspeito, possível pancreatite (recomenda-se repetir);
(3) &gt;5,3ug/L: positivo, pancreatite provável</translation>
    </message>
    <message>
        <source>（1）＜200ug/L：正常;
（2）200-400ug/L：疑似 可疑胰腺炎（建议复查）;
（3）＞400ug/L：阳性  胰腺炎可能性高</source>
        <translation>(1) &lt;200ug/L: normal;
(2) 200-400ug/L: suspeito, possível pancreatite (recomenda-se repetir);
(3) &gt;400ug/L: positivo, pancreatite provável</translation>
    </message>
    <message>
        <source>升高常见于肌肉损伤、严重肝细胞坏死；降低常见于急性肝细胞损伤早期</source>
        <translation>Aumenta em lesão muscular e necrose hepatocelular grave; diminui no início de lesão hepatocelular aguda</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫冠状病毒抗原;
（2）阳性 (+)：检出猫冠状病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antígeno do coronavírus felino não detectado;
(2) Positivo (+): antígeno do coronavírus felino detectado, indica infecção</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫疱疹病毒抗原;
（2）阳性 (+)：检出猫疱疹病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antígeno do herpesvírus felino não detectado;
(2) Positivo (+): antígeno do herpesvírus felino detectado, indica infecção</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫瘟热病毒抗原;
（2）阳性 (+)：检出猫瘟热病毒抗原，提示感染</source>
        <translation>(1) Negativo (-): antígeno do vírus da panleucopenia felina não detectado;
(2) Positivo (+): antígeno do vírus da panleucopenia felina detectado, indica infecção</translation>
    </message>
    <message>
        <source>低值：妨碍骨的钙化，甚至可使骨盐溶解，影响成骨作用；
高值：钙和磷以骨盐形式沉积于骨组织，容易出现软组织（血管、皮肤、肌肉）钙化</source>
        <translation>Baixo: prejudica a calcificação óssea, pode até dissolver o mineral ósseo e inibir a formação óssea;
Alto: cálcio e fósforo se depositam como mineral no osso; calcificação de tecidos moles (vasos, pele, músculos) ocorre com facilidade</translation>
    </message>
    <message>
        <source>阴离子间隙用于判断代谢性酸中毒的类型；
升高常见于乳酸酸中毒、酮症酸中毒、肾功能衰竭、乙二醇中毒；
降低常见于低白蛋白血症</source>
        <translation>O ânion gap ajuda a classificar a acidose metabólica;
Aumenta em acidose láctica, cetoacidose, insuficiência renal e intoxicação por etilenoglicol;
Diminui em hipoalbuminemia</translation>
    </message>
    <message>
        <source>（1）＜1ng/mL：基础水平，未排卵;
（2）1-5ng/mL：接近排卵;
（3）5-10ng/mL：排卵期，适宜配种;
（4）＞10ng/mL：排卵后或妊娠期</source>
        <translation>(1) &lt;1ng/mL: nível basal, sem ovulação;
(2) 1-5ng/mL: ovulação próxima;
(3) 5-10ng/mL: ovulação, momento adequado para a cobertura;
(4) &gt;10ng/mL: após a ovulação ou gestação</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：甲状腺功能减退可能性高;
（2）1-4ug/dL：正常;
（3）＞4ug/dL：甲状腺功能亢进或药物影响</source>
        <translation>(1) &lt;1ug/dL: hipotireoidismo provável;
(2) 1-4ug/dL: normal;
(3) &gt;4ug/dL: hipertireoidismo ou efeito de medicamentos</translation>
    </message>
    <message>
        <source>升高常见于肾前性氮质血症、消化道出血、高蛋白饮食；降低常见于肝功能不全、低蛋白饮食</source>
        <translation>Aumenta em azotemia pré-renal, hemorragia digestiva e dieta rica em proteínas; diminui em insuficiência hepática e dieta pobre em proteínas</translation>
    </message>
    <message>
        <source>降低（低于27）常见于肾上腺皮质功能减退、尿路阻塞、严重胃肠道疾病</source>
        <translation>Diminui (abaixo de 27) em hipoadrenocorticismo, obstrução urinária e doença gastrointestinal grave</translation>
    </message>
    <message>
        <source>升高常见于球蛋白减少；降低常见于白蛋白减少或球蛋白增多，如慢性炎症、猫传染性腹膜炎</source>
        <translation>Aumenta com globulinas baixas; diminui com albumina baixa ou globulinas altas, p. ex. inflamação crônica, PIF</translation>
    </message>
    <message>
        <source>升高常见于心脑血管疾病、肾功能不全、维生素B12或叶酸缺乏</source>
        <translation>Aumenta em doença cardiovascular e cerebrovascular, insuficiência renal e deficiência de vitamina B12 ou de folato</translation>
    </message>
    <message>
        <source>延长：内源性凝血因子缺乏、血友病、弥散性血管内凝血、抗凝剂影响；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Prolongado: deficiência de fatores da via intrínseca, hemofilia, coagulação intravascular disseminada, efeito de anticoagulantes;
Encurtado: estado de hipercoagulabilidade, tendência trombótica</translation>
    </message>
    <message>
        <source>延长：纤维蛋白原减少或异常、肝素等抗凝物质存在；
缩短：高纤维蛋白原状态</source>
        <translation>Prolongado: fibrinogênio baixo ou anormal, presença de heparina ou outros anticoagulantes;
Encurtado: hiperfibrinogenemia</translation>
    </message>
    <message>
        <source>延长：外源性凝血因子缺乏、肝功能不全、维生素K缺乏、灭鼠药中毒；
缩短：高凝状态、血栓形成倾向</source>
        <translation>Prolongado: deficiência de fatores da via extrínseca, insuficiência hepática, deficiência de vitamina K, intoxicação por rodenticidas;
Encurtado: estado de hipercoagulabilidade, tendência trombótica</translation>
    </message>
    <message>
        <source>升高：炎症、感染、组织损伤、妊娠；
降低：弥散性血管内凝血、严重肝病、大量失血</source>
        <translation>Aumenta: inflamação, infecção, lesão tecidual, gestação;
Diminui: coagulação intravascular disseminada, hepatopatia grave, hemorragia maciça</translation>
    </message>
    <message>
        <source>（1）＜900pmol/L：心脏疾病可能性低;
（2）900-1800pmol/L：疑似 建议进一步心脏检查;
（3）＞1800pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;900pmol/L: cardiopatia improvável;
(2) 900-1800pmol/L: suspeito, recomenda-se avaliação cardíaca;
(3) &gt;1800pmol/L: positivo, cardiopatia provável</translation>
    </message>
    <message>
        <source>（1）＜100pmol/L：心脏疾病可能性低;
（2）100-270pmol/L：疑似 建议进一步心脏检查;
（3）＞270pmol/L：阳性  心脏疾病可能性高</source>
        <translation>(1) &lt;100pmol/L: cardiopatia improvável;
(2) 100-270pmol/L: suspeito, recomenda-se avaliação cardíaca;
(3) &gt;270pmol/L: positivo, cardiopatia provável</translation>
    </message>
    <message>
        <source>（1）＜1ug/dL：肾上腺皮质功能减退可能;
（2）1-6ug/dL：正常;
（3）＞6ug/dL：应激或肾上腺皮质功能亢进可能（建议功能试验确认）</source>
        <translation>(1) &lt;1ug/dL: possível hipoadrenocorticismo;
(2) 1-6ug/dL: normal;
(3) &gt;6ug/dL: possível estresse ou hiperadrenocorticismo (confirmar com teste funcional)</translation>
    </message>
    <message>
        <source>（1）＜14ug/dL：阴性 (-);
（2）14-20ug/dL：疑似 疑似肾脏异常（建议进一步检查）;
（3）＞20ug/dL：阳性  患肾脏疾病可能性高;</source>
        <translation>(1) &lt;14ug/dL: negativo (-);
(2) 14-20ug/dL: suspeito, possível alteração renal (recomenda-se investigar);
(3) &gt;20ug/dL: positivo, doença renal provável;</translation>
    </message>
    <message>
        <source>（1）阴性 (-)：未检出猫白血病病毒抗原;
（2）阳性 (+)：检出猫白血病病毒抗原，提示感染（建议复查确认）</source>
        <translation>(1) Negativo (-): antígeno de FeLV não detectado;
(2) Positivo (+): antígeno de FeLV detectado, indica infecção (repetir para confirmar)</translation>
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
        <translation>Inglês</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinês</translation>
    </message>
</context>
<context>
    <name>RRSelectAgeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>幼  年</source>
        <translation>Jovem</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>出厂参考范围数据仅供参考，请依据具体使用场景调整和建立适合的参考范围。</source>
        <translation>Os intervalos de referência de fábrica são apenas orientativos. Ajuste-os e estabeleça intervalos adequados à sua rotina.</translation>
    </message>
</context>
<context>
    <name>RRSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Salvando</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>生化检测查询</source>
        <translation>Resultados bioquímica</translation>
    </message>
    <message>
        <source>生化质控查询</source>
        <translation>CQ bioquímica</translation>
    </message>
    <message>
        <source>免疫检测查询</source>
        <translation>Resultados imunologia</translation>
    </message>
    <message>
        <source>数据线上传</source>
        <translation>Envio por cabo</translation>
    </message>
    <message>
        <source>网络上传</source>
        <translation>Envio para nuvem</translation>
    </message>
    <message>
        <source>TCP上传</source>
        <translation>Envio TCP</translation>
    </message>
    <message>
        <source>局域网</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>报错查询</source>
        <translation>Registro de erros</translation>
    </message>
    <message>
        <source>上传中</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Nenhum cabo de dados conectado!</translation>
    </message>
    <message>
        <source>上传完成!</source>
        <translation>Envio concluído!</translation>
    </message>
    <message>
        <source>未连接至目标网络!</source>
        <translation>Não conectado à rede de destino!</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Não conectado à rede de destino!</translation>
    </message>
    <message>
        <source>未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？</source>
        <translation>Sem aceitar a política de privacidade, os resultados não podem ser enviados ao servidor. Aceitar?</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configure a rede na página de comunicação</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tempo de envio esgotado!</translation>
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
        <translation>Fêmea</translation>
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
        <translation>Icterícia</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Hemólise</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Lipemia</translation>
    </message>
    <message>
        <source>      &#x3000;        演示用检测结果</source>
        <translation>       RESULTADOS DE DEMONSTRAÇÃO</translation>
    </message>
    <message>
        <source>      &#x3000;        生化检验报告单</source>
        <translation>       LAUDO DE BIOQUÍMICA</translation>
    </message>
    <message>
        <source>宠物种类: %1</source>
        <translation>Espécie: %1</translation>
    </message>
    <message>
        <source>宠物昵称: %1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <source>主人姓名: %1</source>
        <translation>Tutor: %1</translation>
    </message>
    <message>
        <source>病历号: %1</source>
        <translation>Nº ficha: %1</translation>
    </message>
    <message>
        <source>宠物性别: %1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>宠物年龄: %1</source>
        <translation>Idade: %1</translation>
    </message>
    <message>
        <source>样本类型: %1</source>
        <translation>Amostra: %1</translation>
    </message>
    <message>
        <source>盘片批号: %1</source>
        <translation>Lote do disco: %1</translation>
    </message>
    <message>
        <source>检验项目       检验结果  提示  参考范围   单位
</source>
        <translation>Exame          Resultado Ind.  Ref.       Unidade
</translation>
    </message>
    <message>
        <source>报告时间：%1</source>
        <translation>Hora do laudo: %1</translation>
    </message>
    <message>
        <source>检验医师: </source>
        <translation>Realizado por: </translation>
    </message>
    <message>
        <source>审核医师: </source>
        <translation>Revisado por: </translation>
    </message>
    <message>
        <source>本次检验结果仅对该样本负责</source>
        <translation>Resultados válidos somente para esta amostra</translation>
    </message>
    <message>
        <source>检测卡批号: %1</source>
        <translation>Lote do cartão: %1</translation>
    </message>
    <message>
        <source>检验项目：%1</source>
        <translation>Exame: %1</translation>
    </message>
    <message>
        <source>检验结果：%1%2</source>
        <translation>Resultado: %1%2</translation>
    </message>
    <message>
        <source>结果提示：%1</source>
        <translation>Interpretação: %1</translation>
    </message>
    <message>
        <source>%1结果的解释</source>
        <translation>Interpretação do resultado de %1</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>轻度感染</source>
        <translation>Infecção leve</translation>
    </message>
    <message>
        <source>中度感染</source>
        <translation>Infecção moderada</translation>
    </message>
    <message>
        <source>重度感染</source>
        <translation>Infecção grave</translation>
    </message>
    <message>
        <source>观察期</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>炎症期</source>
        <translation>Inflamação</translation>
    </message>
    <message>
        <source>严重感染</source>
        <translation>Infecção severa</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>抗体水平低</source>
        <translation>Nível de anticorpos baixo</translation>
    </message>
    <message>
        <source>抗体水平中等</source>
        <translation>Nível de anticorpos médio</translation>
    </message>
    <message>
        <source>抗体水平高</source>
        <translation>Nível de anticorpos alto</translation>
    </message>
    <message>
        <source>弱阳性</source>
        <translation>Fracamente positivo</translation>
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
        <translation>Baixo</translation>
    </message>
    <message>
        <source>正常偏低</source>
        <translation>Normal baixo</translation>
    </message>
    <message>
        <source>疑似</source>
        <translation>Suspeito</translation>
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
        <translation>Suspeita de disfunção cardíaca, recomenda-se investigar</translation>
    </message>
    <message>
        <source>建议对心功能进一步检查</source>
        <translation>Recomenda-se avaliação cardíaca adicional</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合其它检查仪器判断</source>
        <translation>Disfunção adrenocortical, avaliar com outros exames</translation>
    </message>
    <message>
        <source>肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断</source>
        <translation>Disfunção adrenocortical, avaliar com a clínica e outros resultados</translation>
    </message>
    <message>
        <source>疑似肾脏异常（建议进一步检查）</source>
        <translation>Suspeita de alteração renal (investigar)</translation>
    </message>
    <message>
        <source>患肾脏疾病可能性高</source>
        <translation>Doença renal provável</translation>
    </message>
    <message>
        <source>感染风险高(需进一步检查)</source>
        <translation>Alto risco de infecção (investigar)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>输 出</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>演示用检测结果</source>
        <translation>Resultado de demonstração</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Exame</translation>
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
        <translation>Unidade</translation>
    </message>
    <message>
        <source>报告时间: %1</source>
        <translation>Hora: %1</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Exame</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>结果提示</source>
        <translation>Interpretação</translation>
    </message>
    <message>
        <source>故障码: %1</source>
        <translation>Código de erro: %1</translation>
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
        <translation>Próxima</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 传</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>病历号</source>
        <translation>Nº ficha</translation>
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
        <translation>Nenhum registro encontrado!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>aprovado</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Sangue total</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Soro</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>确认删除常用种类</source>
        <translation>Excluir espécie frequente</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>没有常用种类！</source>
        <translation>Nenhuma espécie frequente!</translation>
    </message>
</context>
<context>
    <name>SelectControlTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>血清基质质控</source>
        <translation>Matriz sérica</translation>
    </message>
    <message>
        <source>非血清基质质控</source>
        <translation>Matriz não sérica</translation>
    </message>
</context>
<context>
    <name>SelectDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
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
        <translation>Próxima</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>没有相关记录！</source>
        <translation>Nenhum registro encontrado!</translation>
    </message>
</context>
<context>
    <name>SelectPatienttypeDialog</name>
    <message>
        <source>同一宠物</source>
        <translation>Mesmo paciente</translation>
    </message>
    <message>
        <source>其他宠物</source>
        <translation>Outro paciente</translation>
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
        <translation>Fêmea</translation>
    </message>
    <message>
        <source>中  性</source>
        <translation>Castrado</translation>
    </message>
    <message>
        <source>未  知</source>
        <translation>Desconhecido</translation>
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
        <translation>Próxima</translation>
    </message>
</context>
<context>
    <name>SelectSwatchTypeDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>血  浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>血  清</source>
        <translation>Soro</translation>
    </message>
    <message>
        <source>全  血</source>
        <translation>Sangue total</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Sangue total</translation>
    </message>
    <message>
        <source>血清</source>
        <translation>Soro</translation>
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
        <translation>Análise padrão</translation>
    </message>
    <message>
        <source>快速检测</source>
        <translation>Análise rápida</translation>
    </message>
</context>
<context>
    <name>SelectTestsDialog</name>
    <message>
        <source>下 一 步</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>请任意选择两个项目:</source>
        <translation>Escolha dois exames:</translation>
    </message>
    <message>
        <source>请任意选择三个项目:</source>
        <translation>Escolha três exames:</translation>
    </message>
    <message>
        <source>确定检测%1 %2</source>
        <translation>Analisar %1 e %2?</translation>
    </message>
    <message>
        <source>确定检测%1 %2 %3</source>
        <translation>Analisar %1, %2 e %3?</translation>
    </message>
    <message>
        <source>请选择两个项目!</source>
        <translation>Escolha dois exames!</translation>
    </message>
    <message>
        <source>请选择三个项目!</source>
        <translation>Escolha três exames!</translation>
    </message>
</context>
<context>
    <name>ServiceContact</name>
    <message>
        <source>请联系当地经销商</source>
        <translation>Entre em contato com seu distribuidor local</translation>
    </message>
    <message>
        <source>或%1</source>
        <translation>ou %1</translation>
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
        <translation>*Celular:</translation>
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
        <translation>Informe o nome exato do distribuidor, ou &quot;Nenhum&quot; se não houver</translation>
    </message>
    <message>
        <source>请确认信息无误，以便货物正确送达</source>
        <translation>Confira os dados para que a mercadoria chegue corretamente</translation>
    </message>
    <message>
        <source>请输入信息！</source>
        <translation>Digite os dados!</translation>
    </message>
</context>
<context>
    <name>SetDebugDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
</context>
<context>
    <name>SettingUserInfoDialog</name>
    <message>
        <source>开启权限管理</source>
        <translation>Ativar permissões</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>编辑账户</source>
        <translation>Editar contas</translation>
    </message>
    <message>
        <source>开启“账户管理”将开启设备登录权限功能，确认开启？</source>
        <translation>O gerenciamento de contas exige login neste aparelho. Ativar?</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Falha ao salvar. Verifique e tente novamente!</translation>
    </message>
    <message>
        <source>开启成功，重启后生效</source>
        <translation>Ativado; vale após reiniciar</translation>
    </message>
    <message>
        <source>关闭成功，重启后生效</source>
        <translation>Desativado; vale após reiniciar</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Senha do administrador</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Senha incorreta</translation>
    </message>
</context>
<context>
    <name>ShowLongPictureDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>普通用户</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>请选择有效数据后重试！</source>
        <translation>Escolha uma entrada válida e tente novamente!</translation>
    </message>
    <message>
        <source>确认删除当前行</source>
        <translation>Excluir a linha selecionada?</translation>
    </message>
</context>
<context>
    <name>ShutDownDialog</name>
    <message>
        <source>请关闭电源</source>
        <translation>Desligue a alimentação</translation>
    </message>
</context>
<context>
    <name>SingleUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>SoundSetDialog</name>
    <message>
        <source>静音</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Bipe</translation>
    </message>
</context>
<context>
    <name>SpecialUnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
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
        <translation>Cão</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Cavalo</translation>
    </message>
    <message>
        <source>奶牛</source>
        <translation>Vaca leiteira</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Bovino</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Coelho</translation>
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
        <translation>Macaco</translation>
    </message>
    <message>
        <source>绵羊</source>
        <translation>Ovelha</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Suíno</translation>
    </message>
    <message>
        <source>大鼠</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>小鼠</source>
        <translation>Camundongo</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>下 一 步</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>请输入新增种类名称</source>
        <translation>Digite o nome da nova espécie</translation>
    </message>
    <message>
        <source>已有&apos;%1&apos;种类</source>
        <translation>A espécie &apos;%1&apos; já existe</translation>
    </message>
    <message>
        <source>请输入新增种类:</source>
        <translation>Nova espécie:</translation>
    </message>
</context>
<context>
    <name>SpeciesDelDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>只有一种种类，不能删除</source>
        <translation>Há apenas uma espécie; ela não pode ser excluída</translation>
    </message>
    <message>
        <source>确定删除&apos;%1&apos;种类</source>
        <translation>Excluir a espécie &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>SpeciesSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>增加种类</source>
        <translation>Adicionar espécie</translation>
    </message>
    <message>
        <source>删除种类</source>
        <translation>Excluir espécie</translation>
    </message>
    <message>
        <source>恢复出厂值</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Intervalos de referência</translation>
    </message>
    <message>
        <source>常用种类</source>
        <translation>Espécies frequentes</translation>
    </message>
    <message>
        <source>恢复出厂设置将重置所有种类</source>
        <translation>Restaurar a configuração de fábrica redefine todas as espécies</translation>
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
        <translation>Falha ao restaurar</translation>
    </message>
</context>
<context>
    <name>SqliteInterface</name>
    <message>
        <source>演示盘片</source>
        <translation>Disco de demonstração</translation>
    </message>
    <message>
        <source>手术前检测盘片</source>
        <translation>Perfil pré-anestésico</translation>
    </message>
    <message>
        <source>急重症检测盘片</source>
        <translation>Perfil de emergência</translation>
    </message>
    <message>
        <source>健康检查盘片</source>
        <translation>Perfil check-up</translation>
    </message>
    <message>
        <source>电解质检测盘片</source>
        <translation>Eletrólitos</translation>
    </message>
    <message>
        <source>肝肾检查盘片</source>
        <translation>Perfil hepático e renal</translation>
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
        <translation>Perfil pré-anestésico Plus</translation>
    </message>
    <message>
        <source>复查两项盘片</source>
        <translation>复查两项盘片</translation>
    </message>
    <message>
        <source>复查三项盘片</source>
        <translation>Perfil controle (3)</translation>
    </message>
    <message>
        <source>大动物检测盘片</source>
        <translation>Perfil grandes animais</translation>
    </message>
    <message>
        <source>血氨检查盘片</source>
        <translation>Perfil amônia</translation>
    </message>
    <message>
        <source>异宠健康检查盘片</source>
        <translation>Perfil aves e répteis</translation>
    </message>
    <message>
        <source>糖脂同型半胱氨酸检测盘片</source>
        <translation>Perfil GLU, lipídeos e HCY</translation>
    </message>
    <message>
        <source>电解质pH值检测盘片</source>
        <translation>电解质pH值检测盘片</translation>
    </message>
    <message>
        <source>胰腺炎检测盘片</source>
        <translation>Perfil pancreatite</translation>
    </message>
    <message>
        <source>血气检测盘片</source>
        <translation>Perfil gasometria</translation>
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
        <translation>Eletrólitos (4)</translation>
    </message>
    <message>
        <source>健康19项检查盘片</source>
        <translation>Perfil check-up Plus</translation>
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
        <translation>Perfil inflamação canino</translation>
    </message>
    <message>
        <source>凝血四项检查盘片</source>
        <translation>Perfil coagulação (4)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片</source>
        <translation>Perfil inflamação felino</translation>
    </message>
    <message>
        <source>炎症检查盘片</source>
        <translation>Perfil inflamação</translation>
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
        <translation>Emergência (13+4)</translation>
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
        <translation>Pré-anestésico Plus (10+4)</translation>
    </message>
    <message>
        <source>马检查盘片(15+4)</source>
        <translation>Perfil equino (15+4)</translation>
    </message>
    <message>
        <source>电解质检查盘片(4+2)</source>
        <translation>Eletrólitos (4+2)</translation>
    </message>
    <message>
        <source>综合检查盘片(19+5)</source>
        <translation>Perfil completo (19+5)</translation>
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
        <translation>Perfil diabetes (4)</translation>
    </message>
    <message>
        <source>异宠检查盘片(12+4)</source>
        <translation>Aves e répteis (12+4)</translation>
    </message>
    <message>
        <source>大动物检查盘片(10+3)</source>
        <translation>Grandes animais (10+3)</translation>
    </message>
    <message>
        <source>犬炎症检查盘片(7+2)</source>
        <translation>Inflamação canino (7+2)</translation>
    </message>
    <message>
        <source>猫炎症检查盘片(10+3)</source>
        <translation>Inflamação felino (10+3)</translation>
    </message>
    <message>
        <source>凝血检查盘片(4)</source>
        <translation>Perfil coagulação (4)</translation>
    </message>
    <message>
        <source>肝肾检查盘片(9+4)</source>
        <translation>Hepático e renal (9+4)</translation>
    </message>
    <message>
        <source>炎症检查盘片(6+2)</source>
        <translation>Perfil inflamação (6+2)</translation>
    </message>
    <message>
        <source>大综合检查盘片(25+7)</source>
        <translation>Grande perfil completo (25+7)</translation>
    </message>
    <message>
        <source>健康检查盘片(13+4)</source>
        <translation>Check-up (13+4)</translation>
    </message>
    <message>
        <source>手术前检测盘片(7+3)</source>
        <translation>Pré-anestésico (7+3)</translation>
    </message>
    <message>
        <source>手术前+检查盘片(9+2)</source>
        <translation>Pré-anestésico Plus (9+2)</translation>
    </message>
</context>
<context>
    <name>StartupFault</name>
    <message>
        <source>故障码：%1</source>
        <translation>Código de erro: %1</translation>
    </message>
    <message>
        <source>请联系当地经销商</source>
        <translation>Entre em contato com seu distribuidor local</translation>
    </message>
    <message>
        <source>或</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>温馨提示：</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>检测到当前环境温度低于15℃，建议在15℃以上使用仪器，以保证控制系统的正常工作。请点击是以继续操作。</source>
        <translation>A temperatura ambiente está abaixo de 15℃. Use o aparelho acima de 15℃ para que o sistema de controle funcione corretamente. Toque em Sim para continuar.</translation>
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
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>通  讯</source>
        <translation>Comunicação</translation>
    </message>
    <message>
        <source>声音设置</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>波特率设置</source>
        <translation>Taxa de baud</translation>
    </message>
    <message>
        <source> 报告单 </source>
        <translation> Laudo </translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo de amostra</translation>
    </message>
    <message>
        <source>恢复参数</source>
        <translation>Restaurar parâmetros</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Banco de dados</translation>
    </message>
    <message>
        <source>操作设置</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>调  试</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Restaurar fábrica</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>LIS设置</source>
        <translation>Configurações LIS</translation>
    </message>
    <message>
        <source>定标修改</source>
        <translation>Editar calibração</translation>
    </message>
    <message>
        <source>更新定标</source>
        <translation>Carregar calibração</translation>
    </message>
    <message>
        <source>触摸屏校准</source>
        <translation>Calibrar tela</translation>
    </message>
    <message>
        <source>免疫设备信息</source>
        <translation>Info imunologia</translation>
    </message>
    <message>
        <source>试剂价格</source>
        <translation>Preços de reagentes</translation>
    </message>
    <message>
        <source>局域网设置</source>
        <translation>Configurações LAN</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>将恢复至出厂设置，是否恢复</source>
        <translation>As configurações de fábrica serão restauradas. Continuar?</translation>
    </message>
    <message>
        <source>参数将恢复至出厂，是否恢复</source>
        <translation>Os parâmetros voltarão aos valores de fábrica. Continuar?</translation>
    </message>
    <message>
        <source>请插入U盘</source>
        <translation>Insira um pen drive USB</translation>
    </message>
    <message>
        <source>未找到定标文件</source>
        <translation>Arquivo de calibração não encontrado</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>文件解析失败</source>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Iniciar a calibração da tela sensível ao toque?</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>电机转速异常</source>
        <translation>Velocidade do rotor anormal</translation>
    </message>
    <message>
        <source>请关机重启仪器后，使用新盘片重新检测。</source>
        <translation>Desligue e ligue o analisador e repita a análise com um disco novo.</translation>
    </message>
    <message>
        <source>光学窗口脏污</source>
        <translation>Janela óptica suja</translation>
    </message>
    <message>
        <source>软件运行异常</source>
        <translation>Erro de software durante a análise</translation>
    </message>
    <message>
        <source>血样量不足，或微小凝块堵塞通道</source>
        <translation>Sangue insuficiente ou pequenos coágulos obstruem o canal</translation>
    </message>
    <message>
        <source>请确认加样量充足、样本无凝块后，使用新盘片重新检测。</source>
        <translation>Verifique se há amostra suficiente e sem coágulos e repita a análise com um disco novo.</translation>
    </message>
    <message>
        <source>样本与稀释液加反，或两者加样量不足</source>
        <translation>Amostra e diluente trocados, ou quantidade insuficiente</translation>
    </message>
    <message>
        <source>请按说明书加入样本和稀释液后，使用新盘片重新检测。</source>
        <translation>Adicione amostra e diluente conforme o manual e repita a análise com um disco novo.</translation>
    </message>
    <message>
        <source>稀释液量不足</source>
        <translation>Diluente insuficiente</translation>
    </message>
    <message>
        <source>请加入足量稀释液后，使用新盘片重新检测。</source>
        <translation>Adicione diluente suficiente e repita a análise com um disco novo.</translation>
    </message>
    <message>
        <source>盘片异常</source>
        <translation>Disco anormal</translation>
    </message>
    <message>
        <source>样本严重溶血</source>
        <translation>Amostra muito hemolisada</translation>
    </message>
    <message>
        <source>请重新采集样本后，使用新盘片重新检测。</source>
        <translation>Colete uma nova amostra e repita a análise com um disco novo.</translation>
    </message>
    <message>
        <source>光源故障</source>
        <translation>Falha da fonte de luz</translation>
    </message>
    <message>
        <source>样本严重脂血</source>
        <translation>Amostra muito lipêmica</translation>
    </message>
    <message>
        <source>样本凝集或红细胞压积过高，堵塞通道</source>
        <translation>Amostra coagulada ou hematócrito alto obstruem o canal</translation>
    </message>
    <message>
        <source>请重新采集抗凝样本，或离心后取血浆，使用新盘片重新检测。</source>
        <translation>Colete uma nova amostra anticoagulada, ou centrifugue e use o plasma, e repita a análise com um disco novo.</translation>
    </message>
    <message>
        <source>盘片异常，疑似运输或储存温度超出2-8℃</source>
        <translation>Disco anormal: fora de 2-8 °C no transporte ou armazenamento?</translation>
    </message>
    <message>
        <source>请使用2-8℃储存的新盘片重新检测。</source>
        <translation>Repita a análise com um disco novo armazenado a 2-8 °C.</translation>
    </message>
    <message>
        <source>稀释液过多</source>
        <translation>Diluente em excesso</translation>
    </message>
    <message>
        <source>请按说明书加入定量稀释液后，使用新盘片重新检测。</source>
        <translation>Adicione a quantidade de diluente indicada no manual e repita a análise com um disco novo.</translation>
    </message>
    <message>
        <source>样本异常，干扰氨测试</source>
        <translation>Uma anormalidade da amostra interfere no teste de amônia</translation>
    </message>
    <message>
        <source>全盘数值异常，疑似样本稀释超过1:1</source>
        <translation>Valores anormais em todo o disco: amostra diluída mais de 1:1?</translation>
    </message>
    <message>
        <source>请使用未经稀释的样本，以新盘片重新检测。</source>
        <translation>Use uma amostra não diluída e repita a análise com um disco novo.</translation>
    </message>
    <message>
        <source>软件异常</source>
        <translation>Erro de software</translation>
    </message>
    <message>
        <source>检测数据异常</source>
        <translation>Dados de análise anormais</translation>
    </message>
    <message>
        <source>温度异常</source>
        <translation>Temperatura anormal</translation>
    </message>
    <message>
        <source>请在15℃以上的环境中使用仪器，待温度稳定后使用新盘片重新检测。</source>
        <translation>Use o analisador acima de 15 °C; quando a temperatura estabilizar, repita a análise com um disco novo.</translation>
    </message>
    <message>
        <source>未检测到盘片</source>
        <translation>Nenhum disco detectado</translation>
    </message>
    <message>
        <source>请放入盘片后重新检测。</source>
        <translation>Insira um disco e repita a análise.</translation>
    </message>
    <message>
        <source>检测异常中止</source>
        <translation>Análise interrompida de forma anormal</translation>
    </message>
    <message>
        <source>检测已取消</source>
        <translation>Análise cancelada</translation>
    </message>
    <message>
        <source>本次检测已取消，已使用的盘片不能再次检测。</source>
        <translation>Esta análise foi cancelada. Um disco usado não pode ser analisado novamente.</translation>
    </message>
    <message>
        <source>每月保养提醒</source>
        <translation>Manutenção mensal</translation>
    </message>
    <message>
        <source>请用清洁海绵擦拭光学窗口和仓门，以保证检测结果准确。</source>
        <translation>Limpe a janela óptica e a gaveta com a esponja de limpeza para manter resultados exatos.</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>故障码：%1</source>
        <translation>Código de erro: %1</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测。</source>
        <translation>Repita a análise com um disco novo.</translation>
    </message>
    <message>
        <source>故障重复出现，请联系售后服务。</source>
        <translation>O erro ocorreu novamente. Contate a assistência técnica.</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Falha na análise</translation>
    </message>
    <message>
        <source>请使用新盘片重新检测，如故障仍然出现，请联系售后服务。</source>
        <translation>Repita a análise com um disco novo. Se o erro persistir, contate a assistência técnica.</translation>
    </message>
    <message>
        <source>请联系售后服务。</source>
        <translation>Contate a assistência técnica.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sim</translation>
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
        <translation>Calibrar tela</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>触摸存在偏移，请重新校准！</source>
        <translation>O toque está deslocado. Calibre novamente!</translation>
    </message>
    <message>
        <source>开始进行屏幕校准？</source>
        <translation>Iniciar a calibração da tela?</translation>
    </message>
</context>
<context>
    <name>TsCalibrateDialog</name>
    <message>
        <source>请等待......</source>
        <translation>Aguarde......</translation>
    </message>
    <message>
        <source>放开后继续</source>
        <translation>Solte para continuar</translation>
    </message>
    <message>
        <source>校准失败，请重新点取红色方块</source>
        <translation>Falha na calibração. Toque novamente no quadrado vermelho</translation>
    </message>
    <message>
        <source>点取红色方块</source>
        <translation>Toque no quadrado vermelho</translation>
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
        <translation>Voltar</translation>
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
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>UnitSetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>所有项目</source>
        <translation>Todos os exames</translation>
    </message>
    <message>
        <source>特殊项目</source>
        <translation>Exames especiais</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>数据线</source>
        <translation>Cabo</translation>
    </message>
    <message>
        <source>网  络</source>
        <translation>Nuvem</translation>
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
        <translation>Envio concluído!</translation>
    </message>
    <message>
        <source>没有连接数据线!</source>
        <translation>Nenhum cabo de dados conectado!</translation>
    </message>
    <message>
        <source>请到通信界面配置网络连接</source>
        <translation>Configure a rede na página de comunicação</translation>
    </message>
    <message>
        <source>未连接至目标网络！</source>
        <translation>Não conectado à rede de destino!</translation>
    </message>
    <message>
        <source>上传超时!</source>
        <translation>Tempo de envio esgotado!</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>请输入1~10位字符</source>
        <translation>Digite de 1 a 10 caracteres</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>Digite de 1 a 10 dígitos</translation>
    </message>
    <message>
        <source>管理员账户</source>
        <translation>Conta de administrador</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>A conta não pode ficar vazia. Verifique e tente novamente!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>A senha não pode ficar vazia. Verifique e tente novamente!</translation>
    </message>
    <message>
        <source>两次输入的密码不一致，请确认后重试！</source>
        <translation>As duas senhas não coincidem. Verifique e tente novamente!</translation>
    </message>
    <message>
        <source>该账户已存在，请确认后重试！</source>
        <translation>Esta conta já existe. Verifique e tente novamente!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>保存失败，请确认后重试！</source>
        <translation>Falha ao salvar. Verifique e tente novamente!</translation>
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
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>请输入1~10位数字</source>
        <translation>De 1 a 10 dígitos</translation>
    </message>
    <message>
        <source>账户不能为空，请确认后重试！</source>
        <translation>A conta não pode ficar vazia, verifique!</translation>
    </message>
    <message>
        <source>密码不能为空，请确认后重试！</source>
        <translation>A senha não pode ficar vazia, verifique!</translation>
    </message>
    <message>
        <source>账户和密码不匹配，请确认后重试！</source>
        <translation>Conta e senha não correspondem, verifique!</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Senha do administrador</translation>
    </message>
    <message>
        <source>密码输入错误</source>
        <translation>Senha incorreta</translation>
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
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>安全</source>
        <translation>Protegida</translation>
    </message>
    <message>
        <source>开放</source>
        <translation>Aberta</translation>
    </message>
</context>
<context>
    <name>VX_HttpServerModule</name>
    <message>
        <source>血清</source>
        <translation>Soro</translation>
    </message>
    <message>
        <source>血浆</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>全血</source>
        <translation>Sangue total</translation>
    </message>
</context>
<context>
    <name>WiFiConfigureDialog</name>
    <message>
        <source>没有连接网络</source>
        <translation>Nenhuma rede conectada</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>搜 索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>密码错误!请重新连接!</source>
        <translation>Senha incorreta! Conecte novamente!</translation>
    </message>
    <message>
        <source>成功连接至服务器</source>
        <translation>Conectado ao servidor</translation>
    </message>
    <message>
        <source>已断开网络连接</source>
        <translation>Conexão de rede perdida</translation>
    </message>
    <message>
        <source>未搜索到无线网络</source>
        <translation>Nenhuma rede Wi-Fi encontrada</translation>
    </message>
</context>
<context>
    <name>WiFiPasswordDialog</name>
    <message>
        <source>删除网络</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>修 改</source>
        <translation>Alterar</translation>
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
        <translation>Digite a senha</translation>
    </message>
</context>
<context>
    <name>myMessageBox</name>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>上 一 页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下 一 页</source>
        <translation>Próxima</translation>
    </message>
</context>
<context>
    <name>myMessageBoxtwo</name>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>netlisDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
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
        <translation>IP do aparelho:</translation>
    </message>
    <message>
        <source>目标IP:</source>
        <translation>IP de destino:</translation>
    </message>
    <message>
        <source>目标端口号:</source>
        <translation>Porta de destino:</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>IP automático</translation>
    </message>
    <message>
        <source>请稍候</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>设备未检测到可用IP</source>
        <translation>O aparelho não encontrou um IP utilizável</translation>
    </message>
    <message>
        <source>请输入端口号!</source>
        <translation>Digite o número da porta!</translation>
    </message>
    <message>
        <source>请输入目标IP地址!</source>
        <translation>Digite o endereço IP de destino!</translation>
    </message>
    <message>
        <source>设备IP格式不正确!</source>
        <translation>Formato de IP do aparelho incorreto!</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>成功连接至目标地址！</source>
        <translation>Conectado ao endereço de destino!</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>未连接至目标地址！ </source>
        <translation>Não conectado ao endereço de destino! </translation>
    </message>
    <message>
        <source>有线网络已关闭：无线网络已连接</source>
        <translation>Porta com fio desligada: rede via Wi-Fi</translation>
    </message>
</context>
<context>
    <name>netsetDialog</name>
    <message>
        <source>返 回</source>
        <translation>Voltar</translation>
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
        <translation>Envio concluído!</translation>
    </message>
</context>
<context>
    <name>queryDialog</name>
    <message>
        <source>病  历  号：</source>
        <translation>Nº ficha:</translation>
    </message>
</context>
<context>
    <name>testLanguageCustomDialog</name>
    <message>
        <source>英文</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinês</translation>
    </message>
</context>
<context>
    <name>updateInterface</name>
    <message>
        <source>更新说明</source>
        <translation>Notas da versão</translation>
    </message>
</context>
</TS>
