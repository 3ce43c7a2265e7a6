/*
 * Prepares the session and runs the main window from which the registrations, movements and
 * reports are opened. PreparaSessao shares the connection data, the session values and the
 * logged-in company through cGerentePrpsCompartilhadas, and the window reads the company back when
 * it loads. The window makes one button for each entry of three static tables; a click runs the
 * entry's function on the display of its section. The registration display is given to the
 * constructor, while the other two are created at first use and kept. The search box shows and
 * hides buttons by caption, and unloading closes the screens through the displays that exist.
 */
#include "JanelaPrincipal.h"
#include "ImpressoesProducao.h"
#include "ListagensHost.h"

#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/Enumeracoes.h>
#include <core/cPilha.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <creators/cCrdMovimento.h>
#include <creators/cCrdRelatorios.h>
#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/contabil/dtoRelatorioBalancete.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/documentos/cDPImpressaoPedido.h>
#include <domain/documentos/cDPVenda.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoParcelamentoBaixaPagar.h>
#include <domain/financeiro/dtoTelaRetornoBancario.h>
#include <domain/fiscal/cDPFunRural.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIDisplayMovimento.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapCadEmpresas.h>
#include <domain/interfaces/cIMapCadastroUsuario.h>
#include <domain/interfaces/cIMapMovimentoComissao.h>
#include <domain/interfaces/cIMapUnidadeSecundaria.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPSelecaoEnderecoEstoque.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Dispatch.h>
#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <rt/Currency.h>
#include <rt/Date.h>

namespace host {

// Shares the session's values, then checks that the company and the user of the settings can be
// used. On failure erro holds the text to show. recusada, which may be null, tells two failures
// apart: it is true when the company or the user was not obtained or the user is inactive, and
// false when a mapper could not be created. Values shared before a failure stay shared.
bool PreparaSessao(const ConfiguracaoConexao& config, std::string& erro, bool* recusada) {
    if (recusada) *recusada = false;
    using Chave = PropriedadesCompartilhadas;
    cGerentePrpsCompartilhadas prps;
    // The connection data and the connection stack go in before the first mapper is created,
    // because the mappers below read the database.
    prps.CompartilharObj(Chave::DadosConexao, config.DadosConexao());
    prps.CompartilharObj(Chave::PilhaConexoes, std::make_shared<cPilha>());
    prps.CompartilharItem(Chave::EmpresaLogada, config.empresa);
    prps.CompartilharItem(Chave::UtilizaReplicacao, config.replicacao);
    prps.CompartilharItem(Chave::AcrescimoSeqRep, config.prefixo);
    prps.CompartilharItem(Chave::Usuario, config.usuarioSistema);
    // Shared as a boolean, while UtilizaReplicacao above keeps its number, so the readers of the
    // two values get different types.
    prps.CompartilharItem(Chave::GravaReplCad, config.replicacaoCadastros != 0);
    // A copy is shared, so a later change to config does not reach the session.
    prps.CompartilharObj(kChaveConfiguracaoInstalacao, std::make_shared<cDPConfiguracaoInstalacao>(config.instalacao));

    auto mapa = cCrdCadastros().CrieMapCadEmpresa();
    if (!mapa) {
        erro = "não foi possível criar o mapeador de empresas (Jarnel).";
        return false;
    }
    auto pedido = std::make_shared<dtoTelasConsulta>();
    // The code travels as text and the same text is the key of the answer: company 1 is asked for
    // as "1" and then looked up under "1".
    pedido->Codigo = std::to_string(config.empresa);
    // The collection is taken only when the mapper answers true. A failed read, a missing
    // collection and a missing key all end as a null empresa, and so in the same message.
    auto colecao = mapa->ObtemDadosEmpresa(pedido, 0) ? pedido->colecao() : nullptr;
    auto empresa = colecao && colecao->Exists(pedido->Codigo)
                       ? colecao->ItemAs<cDPEmpresas>(rt::Variant(pedido->Codigo))
                       : nullptr;
    if (!empresa) {
        erro = "a empresa " + pedido->Codigo + " (chave \"empresa\") não está cadastrada no banco de dados.";
        if (recusada) *recusada = true;
        return false;
    }
    // Shared as soon as it is found, ahead of the user check. Form_Load and the printouts take the
    // company from here.
    prps.CompartilharObj(Chave::CadEmpresa, empresa);
    // The screens write this user into the rows they save and look its
    // rights up: one the store does not have would open every screen and
    // sign what they save with nobody.
    auto usuarios = cCrdCadastros().CrieMapCadastroUsuario();
    if (!usuarios) {
        erro = "não foi possível criar o mapeador de usuários (Jarnel).";
        return false;
    }
    auto usuario = std::make_shared<cDPUsuario>();
    // The mapper finds the user by this code and fills the same object, whose Inativo is tested
    // further down.
    usuario->Codigo = config.usuarioSistema;
    if (!usuarios->PreencheDPUsuario(usuario)) {
        erro = "o usuário " + std::to_string(config.usuarioSistema) +
               " (chave \"usuario_sistema\") não está cadastrado no banco de dados.";
        if (recusada) *recusada = true;
        return false;
    }
    // The password check lets no inactive user identify themselves; the
    // settings file must not open the session the password would refuse.
    if (usuario->Inativo != 0) {
        erro = "o usuário " + std::to_string(config.usuarioSistema) +
               " (chave \"usuario_sistema\") está inativo no banco de dados.";
        if (recusada) *recusada = true;
        return false;
    }
    return true;
}

// display starts null and is assigned inside the guarded call, so when the creation does not get
// that far the caller receives null. Callers test for it before use.
std::shared_ptr<cIDisplayCadastros> CrieDisplayCadastros() {
    std::shared_ptr<cIDisplayCadastros> display;
    ProtegeChamada("Retaguarda - CrieDisplayCadastros", [&] {
        auto criador = com::CreateObjectAs<cCrdDisplayTelas>("Pravik.cCrdDisplayTelas");
        display = criador->CrieDisplayTelasCadastro();
    });
    return display;
}

// Built in the same way and by the same creator class as the registration display. The window
// calls it at the first click on a movement and keeps the result.
std::shared_ptr<cIDisplayMovimento> CrieDisplayMovimentos() {
    std::shared_ptr<cIDisplayMovimento> display;
    ProtegeChamada("Retaguarda - CrieDisplayMovimentos", [&] {
        auto criador = com::CreateObjectAs<cCrdDisplayTelas>("Pravik.cCrdDisplayTelas");
        display = criador->CrieDisplayTelasMovimento();
    });
    return display;
}

// The report display comes from a creator of its own, cCrdRelatorios, and not from
// cCrdDisplayTelas like the other two.
std::shared_ptr<cIDisplayRelatorios> CrieDisplayRelatorios() {
    std::shared_ptr<cIDisplayRelatorios> display;
    ProtegeChamada("Retaguarda - CrieDisplayRelatorios", [&] {
        auto criador = com::CreateObjectAs<cCrdRelatorios>("Pravik.cCrdRelatorios");
        display = criador->CrieDisplayRelatorio();
    });
    return display;
}

// The table is built at the first call and then shared. The constructor turns its order into the
// order and index of the buttons, so an entry put in the middle shifts the index of those after
// it. The caption is also what Botao searches by, so keep it unique: of two equal captions only
// the first would be found.
const std::vector<frm_principal::Membro>& frm_principal::Membros() {
    static const std::vector<Membro> membros = {
        {"Cadastro de Fornecedores", [](cIDisplayCadastros& d) { d.CadastroFornecedor(); }},
        {"Consulta de Fornecedores",
         [](cIDisplayCadastros& d) {
             // An empty holder that ends with the entry: the window keeps nothing of what is
             // chosen in the query.
             std::shared_ptr<cDPfornecedor> fornecedor;
             d.ConsultaFornecedor(fornecedor);
         }},
        {"Consulta de Cadastros (Cidades)",
         [](cIDisplayCadastros& d) {
             // The query serves several kinds of registration, and this value makes the entry the
             // one for cities.
             eConsultaCadastro tipo = eConsultaCadastro::ConsultaCidade;
             bool inativos = false;
             d.ConsultasCadastros(tipo, inativos);
         }},
        // The lookups in maintenance mode: shown beside the main window.
        {"Cidades", [](cIDisplayCadastros& d) { d.ConsultaCidade(true, {}, false, false); }},
        {"Grupos de Pessoas", [](cIDisplayCadastros& d) { d.ConsultaGrupoPessoa(true, {}, false); }},
        {"Plano de Contas", [](cIDisplayCadastros& d) { d.ConsultaPlanoContas(true, {}, false); }},
        {"Transportadoras", [](cIDisplayCadastros& d) { d.ConsultaTransportadora(true, {}, false); }},
        {"Portadores", [](cIDisplayCadastros& d) { d.ConsultaPortador(true, {}); }},
        {"Fabricantes", [](cIDisplayCadastros& d) { d.ConsultaFabricante(true, {}, false); }},
        {"Funcionários", [](cIDisplayCadastros& d) { d.ConsultaFuncionario(true, {}, false, ""); }},
        {"Conveniados", [](cIDisplayCadastros& d) { d.ConsultaConvenio(true, {}, false); }},
        {"Linhas de Produtos", [](cIDisplayCadastros& d) { d.ConsultaLinhaProduto(true, {}, false); }},
        {"Terminais POS", [](cIDisplayCadastros& d) { d.CadastroPOS(); }},
        {"Cadastro de Linha de Produtos", [](cIDisplayCadastros& d) { d.CadastroLinhaProduto(0); }},
        {"Grupo de apresentação produto", [](cIDisplayCadastros& d) { d.CadastroGrupoApresentacao(); }},
        {"Vínculo para meta de vendas", [](cIDisplayCadastros& d) { d.CadastroMetaVendasVinculoProduto(); }},
        {"Cadastro de Marcas", [](cIDisplayCadastros& d) { d.cadastroMarca(); }},
        {"Cadastro de Configuração de Balança", [](cIDisplayCadastros& d) { d.cadastroConfiguracaoBalanca(); }},
        {"Configurações de documento fiscal eletrônico",
         [](cIDisplayCadastros& d) { d.cadastroConfiguracaoDocumentoFiscal(); }},
        {"Faixa de período de Inadimplência", [](cIDisplayCadastros& d) { d.CadastroFaixaPeriodoInadimplencia(); }},
        {"Cadastro de CNAE", [](cIDisplayCadastros& d) { d.cadastroCNAE(); }},
        {"Cadastro de Empresas", [](cIDisplayCadastros& d) { d.cadastroEmpresa(); }},
        {"Parâmetros do Sistema", [](cIDisplayCadastros& d) { d.ParametrosSistema(); }},
        {"Cadastro Tipo grupo personalizado", [](cIDisplayCadastros& d) { d.CadastroTipoGrupoPersonalizado(); }},
        {"Cadastro grupo personalizado", [](cIDisplayCadastros& d) { d.CadastroGrupoPersonalizado(); }},
        {"Grupo personalizado Cliente",
         [](cIDisplayCadastros& d) {
             // Opened from the main window there is no client at hand, so the code passed is 0.
             int32_t cliente = 0;
             bool bloqueia = false;
             d.CadastroGrupoPersonalizadoCliente(cliente, bloqueia);
         }},
        {"Cadastro de Grupo", [](cIDisplayCadastros& d) { d.CadastroGrupoProduto(); }},
        {"Cadastro de Credenciadora", [](cIDisplayCadastros& d) { d.CadastroCredenciadora(); }},
        {"Cadastro NCM", [](cIDisplayCadastros& d) { d.CadastroNCM(); }},
        {"Cadastro de Formas de Faturamento", [](cIDisplayCadastros& d) { d.CadastroFormaFaturamento(); }},
        {"Cadastro - Tipo Serviço", [](cIDisplayCadastros& d) { d.CadastroTipoServico(); }},
        {"Cadastro Endereço de estoque", [](cIDisplayCadastros& d) { d.CadastroEnderecoEstoque(); }},
        {"Cadastro de Bem Imobilizado", [](cIDisplayCadastros& d) { d.CadastroBemImobilizado(); }},
        {"Lacres", [](cIDisplayCadastros& d) { d.CadastroLacre(0); }},
        {"Gerenciadores TEF", [](cIDisplayCadastros& d) { d.ConsultaGerenciadorTEF(); }},
        {"Liberações/Bloqueios de Produtos", [](cIDisplayCadastros& d) { d.InativacaoProdutos(); }},
        {"Desconto progressivo - Por Produto", [](cIDisplayCadastros& d) { d.ConsultaDescontoProgressivoProduto(); }},
        {"Desconto progressivo - Total da Venda", [](cIDisplayCadastros& d) { d.CadastroDescontoProgressivoValor(); }},
        {"Cadastro de País", [](cIDisplayCadastros& d) { d.CadastroPais(); }},
        {"Cadastro de pessoa", [](cIDisplayCadastros& d) {
             // The kind of person is set before the screen opens, so the quick registration starts
             // with a client definition.
             auto pessoa = std::make_shared<cDPPessoa>();
             pessoa->TipoDefPessoa = eTipoDefinicaoPessoa::Cliente;
             d.CadastroRapidoPessoa(pessoa);
         }},
        {"Cadastro de função do participante", [](cIDisplayCadastros& d) { d.CadastroComissaoFuncaoParticipantes(); }},
        {"Cadastro de Grupo de Participante", [](cIDisplayCadastros& d) { d.CadastroComissaoGrupoParticipante(); }},
        // A group's definition: no differentiated commission, no general percentage.
        {"Cadastro de definição das comissões", [](cIDisplayCadastros& d) {
             int32_t diferenciada = 0;
             rt::Currency geral;
             d.CadastroComissaoDefinicao(diferenciada, geral);
         }},
        // The sample store's first client and its licence.
        {"Relação de Produtos Por Licença PF", [](cIDisplayCadastros& d) {
             int32_t cliente = 1;
             std::string licenca = "PF-0001", razao = "MERCADO BOA VISTA LTDA";
             d.cadastroLicencaProdutoPF(cliente, licenca, razao);
         }},
        {"Cadastro Layout de importação de rastreabilidade",
         [](cIDisplayCadastros& d) { d.CadastroLayoutImportacaoRastreabilidade(); }},
    };
    return membros;
}

namespace {

// The product a stock dialog opened from here shows: its code asked in a
// box and the product read through the registration display, which says
// when there is none. nullptr when no code was given or none was found.
std::shared_ptr<cDPProduto> ProdutoInformado(const std::string& titulo) {
    // The code is trimmed first, so an answer of blanks alone counts as no answer and ends the
    // entry without a search.
    const std::string codigo = rt::Trim(dlg::InputBox("Informe o código do produto:", titulo));
    if (codigo.empty()) return nullptr;
    auto produto = std::make_shared<cDPProduto>();
    produto->Codigo = codigo;
    // This function has no access to the window's own display, so it creates one for the search
    // and lets it go on return.
    auto cadastros = CrieDisplayCadastros();
    // The query receives the product with just its code set, and that same object is returned when
    // it answers true. The display is tested first, because its creation may have given null.
    if (!cadastros || !cadastros->ConsultaProdutos(false, produto, false, "")) return nullptr;
    return produto;
}

// The first commission of the sample sale (sequence 1), as the commission
// query lists it; an empty item when there is none.
std::shared_ptr<cDPVendaItem> ItemComissaoExemplo() {
    auto mapa = cCrdMovimento().CrieMapMovimentoComissao();
    auto filtros = std::make_shared<rt::Collection>();
    // Without a mapper itens is null, the loop below does not start and the function falls through
    // to the empty item.
    auto itens = mapa ? mapa->ObterComissaoVendas(filtros) : nullptr;
    // Collection positions run from 1 to Count inclusive. A number in the Variant asks by
    // position, where PreparaSessao passes text to ask by key.
    for (int32_t i = 1; itens && i <= itens->Count(); ++i) {
        auto item = itens->ItemAs<cDPVendaItem>(rt::Variant(i));
        if (item->Sequencia == 1) return item;
    }
    // Never null, so the caller can pass the item on without a test.
    return std::make_shared<cDPVendaItem>();
}

// The participants of the sample quote 1, sold by the buyer (employee 2),
// at the logged company's commission percentage.
std::shared_ptr<cDPParticipantesVenda> ParticipantesExemplo() {
    auto venda = std::make_shared<cDPParticipantesVenda>();
    // The employee object belongs to the sale and is filled in place through its accessor.
    venda->DPFuncionario()->Codigo = 2;
    venda->IDOrcamento = 1;
    auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
    auto empresa = utilitarios ? utilitarios->CarregaDominioProblemaEmpresa() : nullptr;
    // With an argument the accessor replaces the company. When the utilities or the company cannot
    // be had, the sale keeps what it was built with and is still returned.
    if (empresa) venda->DPEmpresa(empresa);
    return venda;
}

}  // namespace

// Works as Membros does, with functions that take the movement display. An entry may return early,
// and then the click opens nothing.
const std::vector<frm_principal::MembroMovimento>& frm_principal::MembrosMovimento() {
    static const std::vector<MembroMovimento> membros = {
        {"Manutenção Pedidos de Compras", [](cIDisplayMovimento& d) { d.ConsultaPedidoMercadoria(); }},
        {"Pedido Compra de Mercadoria", [](cIDisplayMovimento& d) { d.PedidoMercadoria(); }},
        {"Análise de produtos para compra", [](cIDisplayMovimento& d) { d.AnaliseDeCompras(); }},
        {"Movimento Meta de Vendas", [](cIDisplayMovimento& d) { d.ChamaTelaMovimentoMetaVendas(); }},
        // A retail sale of the product at its own price, one stock unit a unit sold.
        {"Selecione o Endereço de estoque", [](cIDisplayMovimento& d) {
             auto produto = ProdutoInformado("Selecione o Endereço de estoque");
             // Null means no product was given or found; ProdutoInformado has already dealt with
             // the user, so the entry ends without a message.
             if (!produto) return;
             auto selecao = std::make_shared<cDPSelecaoEnderecoEstoque>();
             selecao->DPProduto(produto);
             selecao->TipoMovimento = static_cast<uint8_t>(ETipoMovimento::Vendas);
             selecao->FatorConversao = 1;
             // The name of the price and the unit price below go together: "Varejo" goes with
             // PrecoVarejo, so change both or neither.
             selecao->TipoPrecoMovimento = "Varejo";
             selecao->PrecoUnitarioMovimento = produto->PrecoVarejo.ToDouble();
             d.ChamaTelaSelecaoEnderecoEstoque(selecao);
         }},
        // The product's secondary units, its retail price as the principal one.
        {"Seleção de Unidade Secundária do  Produto", [](cIDisplayMovimento& d) {
             auto produto = ProdutoInformado("Seleção de Unidade Secundária do  Produto");
             if (!produto) return;
             auto mapa = cCrdCadastros().CrieMapUnidadeSecundaria();
             auto unidades = std::make_shared<rt::Collection>();
             std::string sigla;
             // A local copy goes to the mapper, which leaves the product's own price as it was
             // read.
             rt::Currency preco = produto->PrecoVarejo;
             if (!mapa) return;
             // A product without units gets the empty list, which Esc leaves.
             mapa->ObtemUnidadeSecundaria(unidades, produto, sigla, preco);
             d.selecaoUndCodBarras(unidades);
         }},
        // The product's bar codes as the store keeps them; no import file
        // generated any quantity for them here.
        {"Codigos de Barras do Produto", [](cIDisplayMovimento& d) {
             auto produto = ProdutoInformado("Codigos de Barras do Produto");
             if (!produto) return;
             auto mapa = cCrdCadastros().CrieMapUnidadeSecundaria();
             auto codigos = std::make_shared<rt::Collection>();
             // Here a false answer ends the entry, so the dialog opens only after the codes have
             // been read.
             if (!mapa || !mapa->obtemCodigoBarras(produto, codigos)) return;
             // The screen receives the product alone, so the codes are moved from the collection
             // into it first, one by one from position 1.
             for (int32_t i = 1; i <= codigos->Count(); ++i)
                 produto->AdicioneCodigoBarras(codigos->ItemAs<cDPCodigoBarras>(rt::Variant(i)));
             d.ChamaTelaCodigoBarrasProduto(produto);
         }},
        {"Saldo - Endereço de Estoque", [](cIDisplayMovimento& d) {
             auto produto = ProdutoInformado("Saldo - Endereço de Estoque");
             if (produto) d.ChamaTelaSaldoEnderecoEstoque(produto);
         }},
        {"Fechamento de Caixa Conciliado", [](cIDisplayMovimento& d) { d.ChamaTelaFechamentoCaixaConciliado(); }},
        {"Transferência de Espécies do Caixa", [](cIDisplayMovimento& d) { d.ChamaTelaTransEspecieCaixa(); }},
        {"Manutenção de Estoque por Endereço", [](cIDisplayMovimento& d) { d.ChamaTelaConsultaSaldoEnderecoEstoque(); }},
        {"Manutenção de Inventário", [](cIDisplayMovimento& d) { d.EncerramentoInventario(); }},
        {"Movimento comissão dos participantes",
         [](cIDisplayMovimento& d) { d.ChamaTelaMovimentoComissaoParticipantes(); }},
        {"Manutenção das comissões",
         [](cIDisplayMovimento& d) {
             bool avulso = false;
             // When the store has no such commission this is a blank item and not null, so the
             // screen still opens.
             auto item = ItemComissaoExemplo();
             d.ChamaTelaManutencaoComissaoParticipantes(item, avulso);
         }},
        {"Resumo do Movimento",
         [](cIDisplayMovimento& d) {
             // The movement is named by two values, its sequence and its type, and both go to the
             // summary.
             int32_t sequencia = 1;
             std::string tipo = "VENDA";
             d.ChamaTelaResumoMovimento(sequencia, tipo);
         }},
        {"Participantes da venda",
         [](cIDisplayMovimento& d) {
             auto venda = ParticipantesExemplo();
             d.ParticipantesVenda(venda);
         }},
        // The rice of the sample sale at 3 units of a threshold of 5; the
        // sale's total under a threshold of 200.
        {"Oportunidade de desconto!",
         [](cIDisplayMovimento& d) {
             // Three units against a limit of 5 leave 2 to reach the discount of 10. The value
             // 24.5 goes through FromDouble because it has a fraction; the others are whole
             // numbers.
             rt::Currency quantidade(3), valor = rt::Currency::FromDouble(24.5), limite(5), percentual(10);
             d.ChamaTelaOportunidadeDesconto(quantidade, valor, limite, percentual);
         }},
        {"Oportunidade de desconto! (total da venda)",
         [](cIDisplayMovimento& d) {
             // A total of 168 against a limit of 200 leaves 32 to reach the discount of 5.
             rt::Currency total(168), limite(200), percentual(5);
             d.ChamaTelaOportunidadeDescontoTotalDaVenda(total, limite, percentual);
         }},
        {"Movimentação - Endereço de Estoque", [](cIDisplayMovimento& d) { d.ChamaTelaConsultaMovEnderecoEstoque(); }},
        {"Alteração de Títulos", [](cIDisplayMovimento& d) { d.ChamaTelaAlteraFinanceiroReceber(); }},
        // The installments of a payables settlement, from an empty request.
        {"Parcelamento a pagar",
         [](cIDisplayMovimento& d) {
             auto pedido = std::make_shared<dtoParcelamentoBaixaPagar>();
             d.ChamaTelaParcelamentoBaixaPagar(pedido);
         }},
        {"Processamento do endereço de estoque", [](cIDisplayMovimento& d) { d.ChamaTelaProcessaSaldoEnderecoEstoque(); }},
        {"Fechamento Contabil", [](cIDisplayMovimento& d) { d.ChamaTelaFechamentoContabil(); }},
        {"Importar Movimento Financeiro", [](cIDisplayMovimento& d) { d.ChamaTelaImportarMovimentoCaixaFilial(); }},
        // The summary of an entry with no contribution yet.
        {"Resumo do FunRural",
         [](cIDisplayMovimento& d) {
             auto contribuicao = std::make_shared<cDPFunRural>();
             d.ChamaTelaResumoFunRural(contribuicao);
         }},
        {"Processamento de Estoque", [](cIDisplayMovimento& d) { d.ProcessamentoEstoque(); }},
        {"Consulta Movimentação Consumo Próprio", [](cIDisplayMovimento& d) { d.movimentoConsumo(); }},
    };
    return membros;
}

namespace {

// The sample store's quote (sequence 1), printed through the
// report display: previewed, with the delivery receipt.
void ImprimeOrcamentoExemplo(cIDisplayRelatorios& d, eImpressaoVenda tipo) {
    // Both quote printouts come through here and differ only in tipo: one passes the quote itself,
    // the other the stock separation.
    auto pedido = std::make_shared<cDPImpressaoPedido>();
    // The sale has to be assigned before its sequence is set, because the next line writes through
    // this pointer.
    pedido->Venda = std::make_shared<cDPVenda>();
    pedido->Venda->Sequencia = 1;
    pedido->TipoImpressao = tipo;
    pedido->TipoRodape = 2;
    d.ImprimirPedido(pedido);
}

// A bank return as the host builds it from a bank's file: two titles
// settled and one written off.
void MostraRetornoBancarioExemplo(cIDisplayRelatorios& d) {
    // Fills the request with one cDPFinanceiro for each row of a small table and then shows the
    // listing. The bank and the file name are sample text; no file is opened.
    auto retorno = std::make_shared<dtoTelaRetornoBancario>();
    retorno->Banco = "BANCO EXEMPLO";
    retorno->Arquivo = "CB150301.RET";
    struct Linha {
        const char* numero;
        const char* pagador;
        double vencimento, pago;
        int32_t ocorrencia;
    };
    // The columns are number, payer, amount due, amount paid and occurrence. Row 47 is paid 10.5
    // on 10 and is there to show interest; row 48 is paid 0 with occurrence 9 and shows a
    // write-off.
    for (const Linha& l : {Linha{"46", "MERCADO BOA VISTA LTDA", 1234.56, 1234.56, 6},
                           Linha{"47", "ARMAZEM SAO JOSE LTDA", 10, 10.5, 6},
                           Linha{"48", "MERCADO BOA VISTA LTDA", 1500, 0, 9}}) {
        // A new object for each row, since the collection keeps every title until the listing is
        // shown.
        auto t = std::make_shared<cDPFinanceiro>();
        // The number is used in two forms: "46" gives "000046" here and "A-46" as the duplicate
        // number below.
        t->NossoNumero = std::string("0000") + l.numero;
        t->DPPessoa()->RazaoSocial = l.pagador;
        t->NumeroDuplicata = std::string("A-") + l.numero;
        t->DataPagamento = rt::Today();
        t->ValorVencimento = rt::Currency::FromDouble(l.vencimento);
        t->ValorPago = rt::Currency::FromDouble(l.pago);
        // Interest is what was paid above the amount due: 10.5 - 10 = 0.5 for row 47. Without the
        // condition the unpaid row 48 would carry -1500.
        t->ValorJuros = rt::Currency::FromDouble(l.pago > l.vencimento ? l.pago - l.vencimento : 0);
        t->CodigoOcorrencia = l.ocorrencia;
        // Any occurrence other than 6 is named as a write-off here and on the next line, so a row
        // with a third code needs its own case in both.
        t->NomeOcorrencia = l.ocorrencia == 6 ? "LIQUIDACAO" : "BAIXA";
        t->MotivoOcorrencia = l.ocorrencia == 6 ? "TITULO PAGO" : "BAIXA SOLICITADA";
        // Added without a key, so the titles are reached by position, in the order of the table.
        retorno->Financeiro()->Add(rt::Variant(t));
    }
    d.RelatorioRetornoBancario(retorno);
}

}  // namespace

// Works as the other two tables do, on the report display. Some entries ignore the display they
// receive and print through a controller or the host's listings, yet the click handler still runs
// them only when that display could be created.
const std::vector<frm_principal::MembroRelatorio>& frm_principal::MembrosRelatorio() {
    static const std::vector<MembroRelatorio> membros = {
        {"Relatório por faixa período de inadimplência",
         [](cIDisplayRelatorios& d) { d.ChamaTelaRelInadimplenciaPorFaixa(); }},
        {"Emissão de Nota Fiscal Emitida", [](cIDisplayRelatorios& d) { d.ChamaTelaListagemNotasEmitidas(); }},
        {"Extrato Financeiro por Pessoa", [](cIDisplayRelatorios& d) { d.ChamaTelaExtratoFinanceiro(); }},
        {"Relatório Pis/Cofins", [](cIDisplayRelatorios& d) { d.ChamaTelaRelPisCofins(); }},
        {"Relatório Anvisa", [](cIDisplayRelatorios& d) { d.ChamaTelaRelAnvisa(); }},
        {"Relatório Produtos Controlados PF", [](cIDisplayRelatorios& d) { d.chamaTelaRelControladoPF(); }},
        {"Curva ABCD - Produtos", [](cIDisplayRelatorios& d) { d.ChamaTelaRelCurvaABCProdutos(0); }},
        {"Listagem de Produtos", [](cIDisplayRelatorios& d) { d.ChamaListagemProdutos(); }},
        {"Relatório de Balanço", [](cIDisplayRelatorios& d) { d.ChamaTelaRelBalanco(); }},
        {"Relatório de Pedidos de Compra", [](cIDisplayRelatorios& d) { d.ChamaTelaRelPedidoCompra(); }},
        // The trial balance's opener hands it a closing and a period; from
        // here the request is blank and the accounting component asks for them.
        {"Impressão - Balancete",
         [](cIDisplayRelatorios& d) {
             auto pedido = std::make_shared<dtoRelatorioBalancete>();
             d.ImprimirRelatorioBalancete(pedido);
         }},
        {"Emissão De Duplicata", [](cIDisplayRelatorios& d) { d.ChamaTelaRelEmissaoDuplicata(); }},
        {"Emissão de Recibo", [](cIDisplayRelatorios& d) { d.ChamaTelaRelEmissaoRecibo(); }},
        {"Impressão - Orçamento",
         [](cIDisplayRelatorios& d) { ImprimeOrcamentoExemplo(d, eImpressaoVenda::ImpressaoOrcamento); }},
        {"Impressão - Separação de estoque",
         [](cIDisplayRelatorios& d) {
             ImprimeOrcamentoExemplo(d, eImpressaoVenda::ImpressaoSeparacaoEstoquistaOrcamento);
         }},
        // The sample entry (sequence 1) and purchase order (1); the order
        // entry screen prints its order through the same member.
        {"Impressão - Espelho entrada de mercadoria",
         [](cIDisplayRelatorios& d) {
             // Sequence 1 is that of the sample entry; the separation printout below asks for the
             // same one.
             int32_t sequencia = 1;
             d.ImprimirEntradaMercadoria(sequencia);
         }},
        {"Impressão - Separação entrada de mercadoria",
         [](cIDisplayRelatorios& d) {
             int32_t sequencia = 1;
             d.ImprimirSeparacaoEntrada(sequencia);
         }},
        {"Impressão - Pedido de compra", [](cIDisplayRelatorios& d) { d.ImpressaoPedidoMercadoria(1, true); }},
        // The stock and production printouts, on the sample composed product.
        {"Impressão - Ficha Técnica", [](cIDisplayRelatorios&) { impressoes::FichaTecnica(); }},
        {"Impressão - Pedido de Produção", [](cIDisplayRelatorios&) { impressoes::PedidoProducao(); }},
        {"Impressão - Controle de Expedição", [](cIDisplayRelatorios&) { impressoes::ControleExpedicao(); }},
        {"Impressão - Estoque por Grade", [](cIDisplayRelatorios&) { impressoes::EstoquePorGrade(); }},
        {"Impressão - Inventário do Produto", [](cIDisplayRelatorios& d) { impressoes::InventarioProduto(d); }},
        {"Impressão - Previsão de Insumos", [](cIDisplayRelatorios& d) { impressoes::PrevisaoInsumo(d); }},
        // Only the host calls the bank-return listing, with the return it read.
        {"Listagem de Retorno Bancário", [](cIDisplayRelatorios& d) { MostraRetornoBancarioExemplo(d); }},
        {"Relatório Movimento Comissão", [](cIDisplayRelatorios& d) { d.ChamaTelaRelatorioComissaoParticipantes(); }},
        {"Relatório Meta de Vendas", [](cIDisplayRelatorios& d) { d.ChamaTelaRelatorioMovimentoMetaVendas(); }},
        {"Relatório Nota Fiscal Entrada", [](cIDisplayRelatorios& d) { d.ChamaTelaRelatorioNotaFiscalEntrada(); }},
        {"Relatório Vendas/Comissão Participantes",
         [](cIDisplayRelatorios& d) { d.ChamaTelaRelVendaComissaoParticipantes(); }},
        // Listings whose filter screens are not in this system: the host's own request.
        {"Listagem de Clientes - Sintético", [](cIDisplayRelatorios&) { listagens::ListagemClientes(true); }},
        {"Listagem de Clientes - Analítico", [](cIDisplayRelatorios&) { listagens::ListagemClientes(false); }},
        {"Relatório Vendas Geral", [](cIDisplayRelatorios& d) { listagens::VendasGeral(d, false); }},
        {"Relatório Vendas Geral - Por Fornecedor", [](cIDisplayRelatorios& d) { listagens::VendasGeral(d, true); }},
    };
    return membros;
}

// Builds the whole window from the three tables, so a new entry in a table gets its button with no
// change here. display may be null: the window still opens, and the registration buttons then do
// nothing.
frm_principal::frm_principal(std::shared_ptr<cIDisplayCadastros> display)
    : Form("frm_principal", "Retaguarda"), display_(std::move(display)) {
    SetCaption("Retaguarda");
    // A hundred entries: on a small screen the window stays inside it and scrolls.
    ui::WindowLook janela = Window();
    // Only this flag changes: the current look is read, altered and handed back whole, which keeps
    // its other settings.
    janela.scrollsWithinScreen = true;
    SetWindow(janela);
    lblTitulo.SetCaption("Retaguarda - Cadastros");
    lblTitulo.SetFontBold(true);
    lblFiltro.SetCaption("Procurar:");
    // The list narrows at each change of the text, with no search button.
    txtFiltro.Change = [this] { Filtra(); };
    // Key 13 opens the first entry still showing, so typing part of a caption and pressing that
    // key is enough. When the filter leaves no entry, nothing is opened.
    txtFiltro.KeyPress = [this](int& tecla) {
        if (tecla != 13) return;
        // tecla is a reference, and writing 0 back takes the key away from the box, in the manner
        // of a Visual Basic KeyPress.
        tecla = 0;
        for (ui::CommandButton* b : Entradas())
            if (b->Visible()) {
                // Every button that Entradas lists receives its Click in this constructor, so the
                // function called here is set.
                b->Click();
                return;
            }
    };
    fraCadastros.SetCaption("Cadastros");
    // The buttons of a section share one control name and differ by this index, which starts again
    // at 0 in each section.
    int indice = 0;
    for (const Membro& m : Membros()) {
        auto botao = std::make_unique<ui::CommandButton>(this, "cmdCadastro", fraCadastros);
        botao->SetIndex(indice++);
        botao->SetCaption(m.legenda);
        // The entry's function is copied into the handler, which therefore needs nothing from the
        // loop once the constructor ends. The handler also holds this, and the button it hangs on
        // belongs to the window.
        botao->Click = [this, abre = m.abre] {
            ProtegeChamada("Retaguarda - frm_principal", [&] {
                if (display_) abre(*display_);
            });
        };
        // The vector holds pointers to the buttons, so its growth does not move them and the
        // addresses that Entradas hands out stay good.
        botoes.push_back(std::move(botao));
    }
    fraMovimentos.SetCaption("Movimentos");
    indice = 0;
    for (const MembroMovimento& m : MembrosMovimento()) {
        auto botao = std::make_unique<ui::CommandButton>(this, "cmdMovimento", fraMovimentos);
        botao->SetIndex(indice++);
        botao->SetCaption(m.legenda);
        botao->Click = [this, abre = m.abre] {
            ProtegeChamada("Retaguarda - frm_principal", [&] {
                // Created at the first movement opened and then reused. If the creation gives
                // null, nothing opens and the next click tries again.
                if (!movimentos_) movimentos_ = CrieDisplayMovimentos();
                if (movimentos_) abre(*movimentos_);
            });
        };
        botoesMovimento.push_back(std::move(botao));
    }
    fraRelatorios.SetCaption("Relatórios");
    cmdCentralRelatorios.SetCaption("Central de Relatórios");
    // This button is a member of the form and not an entry of a table, which is why Entradas and
    // Botao name it separately. It shares relatorios_ with the report buttons, so whichever is
    // clicked first creates the display for all.
    cmdCentralRelatorios.Click = [this] {
        ProtegeChamada("Retaguarda - frm_principal", [&] {
            if (!relatorios_) relatorios_ = CrieDisplayRelatorios();
            if (relatorios_) relatorios_->CentralRelatorios();
        });
    };
    indice = 0;
    for (const MembroRelatorio& m : MembrosRelatorio()) {
        auto botao = std::make_unique<ui::CommandButton>(this, "cmdRelatorio", fraRelatorios);
        botao->SetIndex(indice++);
        botao->SetCaption(m.legenda);
        botao->Click = [this, abre = m.abre] {
            ProtegeChamada("Retaguarda - frm_principal", [&] {
                // The same display serves the reports centre, so it may already exist when the
                // first report button is clicked.
                if (!relatorios_) relatorios_ = CrieDisplayRelatorios();
                if (relatorios_) abre(*relatorios_);
            });
        };
        botoesRelatorio.push_back(std::move(botao));
    }
    cmdSair.SetCaption("Sair");
    // Leaves through Unload, the way that brings Form_Unload to close the screens still open.
    cmdSair.Click = [this] { Unload(); };
}

// Asks the controller by name for its notice about an open inventory of the company. The text
// stays empty when the guarded call does not complete, and Form_Load reads an empty text as
// nothing to show.
std::string MensagemInventarioAberto(int32_t empresa) {
    std::string texto;
    ProtegeChamada("Retaguarda - MensagemInventarioAberto", [&] {
        auto controlador = com::CreateObject("Mirtox.cCtrlTelaPrincipal");
        // The call by name answers a Variant, which CStr turns into text.
        texto = rt::CStr(com::CallByName(controlador, "MensagemInventarioAberto", {rt::Variant(empresa)}));
    });
    return texto;
}

// Shows the company that PreparaSessao shared, as "Empresa 1 - " and its name, and then any notice
// of an open inventory.
void frm_principal::Form_Load() {
    auto empresa = cGerentePrpsCompartilhadas().ObtenhaObjComo<cDPEmpresas>(PropriedadesCompartilhadas::CadEmpresa);
    lblLoja.SetCaption(empresa ? "Empresa " + std::to_string(empresa->Codigo) + " - " + empresa->Nome : "");
    // Without a company the label stays blank and the inventory question is left out, since it
    // needs the company's code.
    if (!empresa) return;
    const std::string aviso = MensagemInventarioAberto(empresa->Codigo);
    if (!aviso.empty()) cErros().Alerta(aviso, 48);
}

void frm_principal::Form_Unload(int&) {
    // A display is null when it was not given or has not been needed yet: a session that opened no
    // movement has nothing to close there. The parameter is left untouched, so this handler does
    // not ask for the unload to be cancelled.
    if (display_) display_->FechaTelas();
    if (movimentos_) movimentos_->FechaTelas();
    if (relatorios_) relatorios_->FechaTelas();
}

// Reduces text to lower case without accents. Filtra passes both the search and the captions
// through it, so "funcionarios" finds "Funcionários".
std::string frm_principal::FormaDoFiltro(std::string_view texto) {
    // Latin-1's accented letters, from U+00C0, by their letter without accent.
    static constexpr std::string_view kBase = "aaaaaaaceeeeiiiidnooooo*ouuuuyts"
                                              "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
    std::string forma;
    // The loop has no step of its own: Next moves i past each character it decodes, which may take
    // more than one byte.
    for (size_t i = 0; i < texto.size();) {
        char32_t c = rt::utf8::Next(texto, i);
        // The table has one letter for each code from U+00C0 to U+00FF: "ã", U+00E3, is position
        // 35 and gives "a". The marks "*" and "/" hold the places of the multiplication and
        // division signs, which are not letters and stay as they are.
        if (c >= 0xC0 && c <= 0xFF && kBase[c - 0xC0] != '*' && kBase[c - 0xC0] != '/') c = kBase[c - 0xC0];
        // Lower case comes last and covers the characters outside the table; the letters taken
        // from it are lower case already.
        rt::utf8::Append(forma, rt::utf8::Lower(c));
    }
    return forma;
}

// Lists all the entries in the order of the sections, which is also the order in which key 13
// looks for the first one showing. The pointers own nothing and hold as long as the window does.
std::vector<ui::CommandButton*> frm_principal::Entradas() const {
    std::vector<ui::CommandButton*> entradas;
    for (const auto& b : botoes) entradas.push_back(b.get());
    for (const auto& b : botoesMovimento) entradas.push_back(b.get());
    // The cast is needed because this method is const and the button is a direct member; the
    // others come through pointers, which const does not reach.
    entradas.push_back(const_cast<ui::CommandButton*>(&cmdCentralRelatorios));
    for (const auto& b : botoesRelatorio) entradas.push_back(b.get());
    return entradas;
}

void frm_principal::Filtra() {
    // An empty search is found at the start of any caption, so clearing the box brings every entry
    // back. The search is for a part of the caption: "lacre" leaves "Lacres".
    const std::string procurado = FormaDoFiltro(rt::Trim(txtFiltro.Text()));
    for (ui::CommandButton* b : Entradas())
        b->SetVisible(FormaDoFiltro(b->Caption()).find(procurado) != std::string::npos);
    // A section left without entries goes too.
    for (ui::Frame* secao : {&fraCadastros, &fraMovimentos, &fraRelatorios}) {
        // Worked out after all the buttons have been set, because a section shows when at least
        // one button placed in it does.
        bool alguma = false;
        for (ui::CommandButton* b : Entradas())
            alguma = alguma || (b->Container() == secao && b->Visible());
        secao->SetVisible(alguma);
    }
}

// Finds a button by its exact caption, accents and case included, unlike the search box. Hidden
// buttons are found too. The tables are tried in window order, the reports centre comes last, and
// an unknown caption gives nullptr, which the caller has to test.
ui::CommandButton* frm_principal::Botao(const std::string& legenda) const {
    for (const auto& b : botoes)
        if (b->Caption() == legenda) return b.get();
    for (const auto& b : botoesMovimento)
        if (b->Caption() == legenda) return b.get();
    for (const auto& b : botoesRelatorio)
        if (b->Caption() == legenda) return b.get();
    return cmdCentralRelatorios.Caption() == legenda ? const_cast<ui::CommandButton*>(&cmdCentralRelatorios) : nullptr;
}

}  // namespace host
