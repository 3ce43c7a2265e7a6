#pragma once
// Enumerations published by the core library for every other library: the
// types of properties, arguments and collection keys. They carry no
// behaviour. Each is a scoped enumeration over a 32-bit integer, so a value
// read from the database that is no member survives a round trip (cast it
// with ValorEnum / EnumDe). Global namespace, with the system's own names.

#include <cstdint>
#include <type_traits>

// Data kind of a search column or of an update column.
enum class eTipodeDados : int32_t {
    Alfanumerico = 1,
    Numerico = 2,
    Caractere = 3,
    Data = 4,
    Valor = 5,
};

// Kind of a client's or supplier's e-mail address (argument of the e-mail lookups of the .NET bridge).
enum class eTipoEmailFornecedorCliente : int32_t {
    Pessoal = 1,
    Comercial = 2,
    Financeiro = 3,
    Outro = 4,
    nfe = 5,
    Cobranca = 6,
    boletos = 7,
};

// Keys of the shared properties.
enum class PropriedadesCompartilhadas : int32_t {
    DadosConexao = 0,
    EmpresaLogada = 1,
    conexaoAtiva = 2,
    UtilizaReplicacao = 3,
    AcrescimoSeqRep = 4,
    CadEmpresa = 5,
    ParametrosSistema = 6,
    Usuario = 7,
    PilhaConexoes = 8,
    GravaReplCad = 9,
};

// Tax treatment; its descriptions are filled by cUtlGeral.CarregaDescricaoTipoTributacao.
enum class eTipoTributacao : int32_t {
    Isento = 1,
    SubstituicaoTrib = 2,
    NaoIncidencia = 3,
    Tributado = 4,
};

// Module argument of the screen-rights test cDPUsuario.RetornaLiberacaodeAcesso.
enum class eTipoModulosSistema : int32_t {
    ModuloSistema01 = 1,
    ModuloSistema02 = 2,
    ModuloSistema03 = 3,
    ModuloSistema04 = 4,
    ModuloSistema05 = 5,
    ModuloSistema06 = 6,
    ModuloSistema07 = 7,
    ModuloSistema08 = 8,
    ModuloSistema09 = 9,
    ModuloSistema10 = 10,
    ModuloSistema11 = 11,
    ModuloSistema12 = 12,
    ModuloSistema13 = 13,
    ModuloSistema14 = 14,
    ModuloSistema15 = 15,
    ModuloSistema16 = 16,
};

// Grouping of a mixed financial posting: by seller, by card terminal, by client.
enum class eTipoAgrupamentoLancMistoFin : int32_t {
    VendedorLFM = 1,
    POSLFM = 2,
    ClienteLFM = 3,
};

// Access level of a user.
enum class eTipoNivelAcesso : int32_t {
    Desenvolvimento = 1,
    Diretoria = 2,
    Contabilidade = 3,
    Supervisao = 4,
    Gerencia = 5,
    Caixa = 6,
    Vendedor = 7,
};

// Value kind of a tax value (rate or amount); with eTipoTributo it keys the tax values of a movement item.
enum class eTipoValor : int32_t {
    Percentual = 1,
    Valor = 2,
};

// Tax and tax-base kinds of a movement item (cDPTributo.tipoTributo).
enum class eTipoTributo : int32_t {
    ICMS = 1,
    IPI = 2,
    PIS = 3,
    COFINS = 4,
    IVA = 5,
    IcmsSubstituicao = 6,
    ReducaoIcms = 7,
    ReducaoIcmsSubstituicao = 8,
    BaseCalculoSubstituicao = 9,
    BaseCalculoIcms = 10,
    BaseCalculoImportacao = 11,
    DespesasAduaneiras = 12,
    ImpostoImportacao = 13,
    IOF = 14,
    ValorTotal = 15,
    BaseCalculoIPI = 16,
};

// Calculation parameters of a movement (cDPParametrosCalculo.TipoParametroCalculo).
enum class eTipoParametroCalculo : int32_t {
    FreteNota = 1,
    DespesasAcessorias = 2,
    IPI = 3,
    Desconto = 4,
    Seguro = 5,
    FreteConhecimento = 6,
    ReducaoSubstituicao = 7,
    SomaICMSSubstituicao = 8,
    CalculaSustituicao = 9,
};

// Status of a purchase or sales order and of an order item.
enum class eTipoSituacaoPedido : int32_t {
    Aberto = 1,
    Autorizado = 2,
    Confirmado = 3,
    Fechado = 4,
    Cancelado = 5,
    FechadoAut = 6,
};

// Origin screen of a movement (cDPMovimentacao.TelaOrigem).
enum class eTipoTela : int32_t {
    PedidoCompra = 1,
    Entrada = 2,
    Venda = 3,
    Cancelada = 4,
    DespachoMercadoria = 5,
};

// Closing state of an inventory.
enum class eTipoSituacaoFechInventario : int32_t {
    Pendente = 1,
    Fechado = 2,
    FechamentoAntigo = 3,
};

// State of a stock count.
enum class eTipoSituacaoBalanco : int32_t {
    Aberto = 1,
    Fechado = 2,
};

// State of a change to an inventory item.
enum class eTipoSituacaoAlteracaoItemInventario : int32_t {
    Pendente = 1,
    Processado = 2,
};

// Stage of a sale order.
enum class eTipoSituacaoPedidoVenda : int32_t {
    Orcamento = 1,
    Caixa = 2,
    Reserva = 3,
    Estoquista = 4,
    Deposito = 5,
    Faturado = 6,
    VendaEcomerce = 7,
};

// Kind of a recorded update date (cDPDatasAtualizacoes.tipo).
enum class eTipoDatasVerificacaoSistema : int32_t {
    DataEstoque = 2,
    DataBackup = 3,
    DataMovimentacaoTotal = 4,
    DataEnvioCobrancaAut = 5,
};

// Commission mode of sales.
enum class eTipoComissaoVenda : int32_t {
    Nenhum = 1,
    PorVendedor = 2,
    ComissaoDiferenciada = 3,
    ComDifSemApresTelaVendas = 4,
    ParticipantesVenda = 5,
    Participantes = 6,
};

// Tax regime of the company.
enum class eTipoRegimeTribEmpresa : int32_t {
    Simples = 1,
    SimplesExcSubLimite = 2,
    LucroPresumido = 3,
    LucroReal = 4,
    LucroArbitrario = 5,
};

// Kind of person (cDPPessoa.TipoPessoa; also selects the CPF or CNPJ mask).
enum class eTipoPessoa : int32_t {
    Fisica = 1,
    Juridica = 2,
    OrgaoPublico = 3,
    ProdutorRural = 4,
};

// Role of a person record.
enum class eTipoDefinicaoPessoa : int32_t {
    NaoDefinida = 0,
    Cliente = 1,
    Fornecedor = 2,
    Funcionario = 3,
    Transportadora = 4,
    Veiculos = 5,
    Outros = 6,
};

// Status of a financial title and of a statement filter.
enum class eTipoStatusTitFin : int32_t {
    Todos = 0,
    Pendentes = 1,
    PendentesPrebaixados = 2,
    PreBaixados = 3,
    BaixadosParcialmente = 4,
    Baixados = 5,
};

// Payment document kind.
enum class TipoDocumento : int32_t {
    Nenhum = 0,
    AVista = 1,
    Cartao = 2,
    Cheque = 3,
    Credito = 4,
    Boleto = 5,
    Crediario = 6,
    ChqVista = 7,
    ChqMoradia = 8,
    ValeCompra = 9,
};

// Interest calculation mode (cDPParametrosSistema.TipoCalcJuros).
enum class eTipoJuros : int32_t {
    Simples = 0,
    CompostoCarteira = 1,
    CompostoVenda = 2,
    CompostoCarteiraVenda = 3,
    MediaPonderada = 4,
};

// Receipt layout.
enum class eTiposRecibos : int32_t {
    Modelo1 = 1,
    Modelo2 = 2,
};

// Trade-bill layout.
enum class eTiposDuplicatas : int32_t {
    Modelo1 = 1,
};

// Movement kind of a product batch.
enum class eTipoMovLote : int32_t {
    Entrada = 1,
    DevCompra = 2,
    Saida = 3,
    DevVenda = 4,
    Industria = 5,
    SaidaIndustria = 6,
};

// Special tax regime of a service invoice.
enum class eRegimeEspecialTributacao : int32_t {
    Nenhum = 0,
    MicroEmpresaMunicipal = 1,
    Estimativa = 2,
    SociedadeDeProfissionais = 3,
    Cooperativa = 4,
    MicroempresarioIndividual = 5,
    MicroempresarioEmpresaPequenoPorte = 6,
};

// Result kind of cDPRetorno.tipo.
enum class eTipoRetorno : int32_t {
    Sucesso = 1,
    Alerta = 2,
    Erro = 3,
};

// Items of information shown with a supervisor authorization request.
enum class eTipoLiberacaoSenha : int32_t {
    CodigoProduto = 1,
    Desconto = 2,
    ValorUnitario = 3,
    CodigoCliente = 4,
    NomeCliente = 5,
    ValorTotal = 6,
    CodigoFormaPagamento = 7,
    NomeFormaPagamento = 8,
    TipoDocumento = 9,
    LimiteCredito = 10,
    Pendente = 11,
    CodigoFormaPagamentoAnterior = 12,
    CodigoVendedor = 13,
    NomeVendedor = 14,
    ValorSaldo = 15,
    ValorJuros = 16,
    ObservacaoRestricao = 17,
    Quantidade = 18,
    Estoque = 19,
};

// Reason of a supervisor authorization request.
enum class eTipoPedidoLiberacaoSenha : int32_t {
    DescontoExcedidoProduto = 1,
    DescontoExcedidoTotal = 2,
    TipoVendaNaoPermitida = 3,
    LimiteCreditoExcedido = 4,
    FormaPagamentoAlterado = 5,
    VendedorAlterado = 6,
    PrecoUnitarioInferior = 7,
    ClienteAtrasoCarteira = 8,
    ClienteRestricao = 9,
    VendaAtacadoConsumidor = 10,
    EstoqueNegavito = 11,
};

// Closing result of a service order.
enum class eTipoFechamentoOS : int32_t {
    ServicoExecutado = 1,
    ServicoNaoExecutado = 2,
};

// Lookup kind of the generic registration lookup.
enum class eConsultaCadastro : int32_t {
    ConsultaCliente = 1,
    ConsultaVendedor = 2,
    ConsultaGrupoCliente = 3,
    ConsultaCidade = 4,
    ConsultaFormaPagamento = 5,
    ConsultaRegiao = 6,
    ConsultaRota = 7,
    ConsultaDocumento = 8,
    ConsultaConveniado = 9,
    ConsultaPortador = 10,
    ConsultaObservacao = 11,
    ConsultaUsuario = 12,
    ConsultaNota = 13,
    ConsultaValor = 14,
    ConsultaFornecedor = 15,
    ConsultaCentroCusto = 16,
    ConsultaContaContabil = 17,
    ConsultaMarca = 18,
    ConsultaGrupoTributacao = 19,
    ConsultaProduto = 20,
    ConsultaGrupoProduto = 21,
    ConsultaBemImobilizado = 22,
    ConsultaEstado = 23,
    ConsultaEnderecoEstoque = 24,
    ConsultaTransportadora = 25,
    ConsultaUnidade = 26,
    ConsultaMetaVendas = 27,
    ConsultaPais = 28,
    ConsultaGrupoPersonalizado = 29,
    ConsultaTipoGrupoPersonalizado = 30,
    ConsultaGrupoApresentacao = 31,
    ConsultaCadastroComissaoFuncao = 32,
    ConsultaCadastroComissaoParticipante = 33,
    ConsultaCadastroComissaoGrupoParticipante = 34,
    ConsultaCadastroComissaoDefinicao = 35,
    ConsultaFuncionario = 36,
    ConsultaLayoutImportacaoRastreabilidade = 37,
    ConsultaFormaFaturamento = 38,
};

// Sales report kind.
enum class eRelatorioVenda : int32_t {
    GeralSintetico = 1,
    GeralAnalitico = 2,
    TecnicoVendedor = 3,
};

// Receivables and payables report kind.
enum class eRelatorioFinanceiro : int32_t {
    ReceberGeralAnalitico = 1,
    ReceberDataAnalitico = 2,
    ReceberClienteAnalitico = 3,
    ReceberLocacaoAnalitico = 4,
    ReceberDataSintetico = 5,
    ReceberClienteSintetico = 6,
    ReceberLocacaoSintetico = 7,
    PagarGeralAnalitico = 8,
    PagarDataAnalitico = 9,
    PagarDataSintetico = 10,
    PagarFornecedorAnalitico = 11,
    PagarFornecedorSintetico = 12,
    ReceberTipoDocumento = 13,
    PagarTransportadoraAnalitico = 14,
    PagarTransportadoraSintetico = 15,
    PagarFuncionarioAnalitico = 16,
    PagarFuncionarioSintetico = 17,
    ReceberPorGrupoProduto = 18,
};

// Report kind of the report filters.
enum class eRelatorio : int32_t {
    VendasClientesPorMarca = 1,
    AnaliseVendas = 2,
    PosicaoEstoque = 3,
    EstoqueFinanceiro = 4,
    MetasVendas = 5,
    VariacaoVendas = 6,
    EnderecoEstoque = 7,
    EntradasFunRural = 8,
    EntradasDIFAL = 9,
    VendaAlturaLargura = 10,
};

// Sale printout kind (cDPImpressaoPedido.TipoImpressao).
enum class eImpressaoVenda : int32_t {
    ImpressaoOrcamento = 1,
    ImpressaoVenda = 2,
    ImpressaoCancelamento = 3,
    ImpressaoSeparacaoEstoquista = 4,
    ReimpressaoOR = 5,
    ReimpressaoVenda = 6,
    ReimpressaoCancelamento = 7,
    ReimpressaoSeparacao = 8,
    ImpressaoSeparacaoEstoquistaOrcamento = 9,
};

// Lookup kind of the .NET registration lookup.
enum class eConsultaCadastroNet : int32_t {
    Banco = 1,
    Beneficiario = 2,
    ConfiguracaoBoleto = 3,
    ContaCorrente = 4,
    Cliente = 5,
    TipoDocumento = 6,
    PontoLocacao = 7,
    Cidade = 8,
    MensagemBoleto = 9,
    ContaContabil = 10,
    Portador = 11,
    ConfiguracaoSMTP = 12,
    MetaVendas = 13,
    SazonalidadeMetas = 14,
    Funcionario = 15,
    produto = 16,
    Fornecedor = 17,
    Veiculo = 18,
    Motorista = 19,
    FormaFaturamento = 20,
    UtilizacaoBem = 21,
    BemImobilizado = 22,
    CentroCusto = 23,
    EnderecoEstoque = 24,
    GrupoProduto = 25,
    EstruturaResultados = 26,
    ContasPadrao = 27,
    rastreabilidade = 28,
};

// Movement kind of accounting movements; Todos (-1) selects all.
enum class ETipoMovimento : int32_t {
    Todos = -1,
    Compras = 0,
    Vendas = 1,
    DevolucaoVendas = 2,
    DevolucaoCompras = 3,
    Canceladas = 4,
    Orcamento = 5,
    PedidoAberto = 6,
    Reserva = 7,
    CaixaDiario = 8,
    CaixaGeral = 9,
    NotaServico = 10,
    Inventario = 11,
    TituloReceber = 12,
    TituloPagar = 13,
    AcertoEstoque = 14,
    SeparacaoEstoque = 15,
    ConferenciaEntrada = 16,
    EntradaConferida = 17,
    ConhecimentoFrete = 18,
    VendaCancelada = 19,
    RetornoVenda = 20,
};

// Period of a sales goal.
enum class ETipoPeriodoMeta : int32_t {
    Mensal = 0,
    Trimestral = 1,
    Semestral = 2,
};

// Quota level of a sales goal.
enum class ETipoCota : int32_t {
    CotaPeriodo = 0,
    CotaGrupoVendedor = 1,
    CotaVendedor = 2,
    CotaGrupoProduto = 3,
    CotaProduto = 4,
};

// Status of a sales goal.
enum class EStatusMetaVendas : int32_t {
    Aberto = 0,
    EmApuracao = 1,
    Encerrado = 2,
};

// Sales-goal kind (by product or by presentation group).
enum class ETipoMetaVenda : int32_t {
    produto = 0,
    GrupoApresentacao = 1,
};

// Progressive discount mode.
enum class EDescontoProgressivo : int32_t {
    Desabilitado = 0,
    TotalDaVenda = 1,
    PorProduto = 2,
    TotalDaVendaEPorProduto = 3,
};

// File layout of a traceability import.
enum class ETipoArquivoLayoutImpRast : int32_t {
    Delimitado = 0,
    LarguraFixa = 1,
    Misto = 2,
};

// Field of a traceability import layout.
enum class ETipoCampoLayoutImpRast : int32_t {
    CodigoProduto = 0,
    DescricaoProduto = 1,
    Unidade = 2,
    Identificador = 3,
    QtdeRastreabilidade = 4,
    QtdeUnidade = 5,
};

// Origin screen of a sale (sales order, invoice or coupon).
enum class ETelaOrigem : int32_t {
    VendasOR = 1,
    NFCupom = 2,
};

// The stored integer of an enumeration value, and back (any integer is kept).
template <class E>
    requires std::is_enum_v<E>
constexpr int32_t ValorEnum(E e) noexcept {
    return static_cast<int32_t>(e);
}

template <class E>
    requires std::is_enum_v<E>
constexpr E EnumDe(int32_t v) noexcept {
    return static_cast<E>(v);
}
