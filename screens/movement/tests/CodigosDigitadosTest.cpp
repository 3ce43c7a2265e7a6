// Every screen whose save, apply, grid or dialog button reads a code box
// that an Enter lookup fills, walked as a clerk who never presses Enter
// there: a code is typed, the box left by Tab, and the buttons that take it
// pressed, every question answered Yes. Each row must reach the button it
// names. A code that names nothing must be refused with the row's message
// and reach no stored row; a registered code typed over the one Enter found
// must be the one used and stored, with its own name. The next screen of
// that kind belongs in this list.
#include <screens/movement/tests/ComissaoTelasTest.h>
#include <screens/registration/pessoas/tests/FornecedorDigitado.h>
#include <screens/registration/tests/CaixaPorTab.h>

#include <screens/movement/FacesTelas.h>
#include <screens/movement/TelasMovimento.h>
#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/compras/movimento_pedido_mercadoria.h>
#include <screens/movement/estoque/frm_insercao_endereco_estoque.h>
#include <screens/movement/comissoes/Movimento_comissao_manutencao.h>
#include <screens/movement/comissoes/frm_participantesvenda.h>
#include <screens/movement/estoque/movimento_consumo.h>
#include <screens/movement/financeiro/frm_alteraFinanceiroReceber.h>
#include <screens/movement/financeiro/frm_consulta_contas_receber.h>
#include <screens/movement/financeiro/frm_edi_fechamento_caixa_conciliado.h>
#include <screens/movement/financeiro/frm_resumo_funrural.h>
#include <screens/movement/financeiro/frm_trans_especies_caixa.h>
#include <screens/movement/metas/MovimentoMetaVendasVendedor.h>
#include <screens/movement/metas/movimentoMetaVendasPeriodo.h>
#include <screens/registration/cadastros/cadastro_pos.h>
#include <screens/registration/cadastros/frm_cadastro_bem_imobilizado.h>
#include <screens/registration/cadastros/frm_vincula_lacre.h>
#include <screens/registration/clientes/cadastro_grupo_personalizado.h>
#include <screens/registration/clientes/cadastro_grupo_personalizado_tipo.h>
#include <screens/registration/clientes/grupo_personalizado_cliente.h>
#include <screens/registration/comissoes/cadastro_comissao_definicao.h>
#include <screens/registration/comissoes/cadastro_comissao_grupo_participante.h>
#include <screens/registration/empresa/cadastro_empresa.h>
#include <screens/registration/faturamento/cadastro_faturamento.h>
#include <screens/registration/pessoas/cadastro_fornecedor.h>
#include <screens/registration/produtos/GradeUnidadesApresentacao.h>
#include <screens/registration/produtos/cadastro_cliente_licenca_pf_produtos.h>
#include <screens/registration/produtos/cadastro_grupo_apresentacao.h>
#include <screens/registration/produtos/cadastro_grupo_apresentacao_produto.h>
#include <screens/registration/produtos/cadastro_layout_importacao_rastreabilidade.h>
#include <screens/registration/produtos/cadastro_linha_produto.h>

#include <domain/caixa/cDPFechamentoCaixaConciliado.h>
#include <domain/cadastros/cDPLicencaProdutoPF.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/faturamento/dtoTelaLancTributacaoProd.h>
#include <domain/fiscal/cDPFunRural.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/metas/cDPMetaVendasCota.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/pessoas/cDPFuncionario.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kNada = "987654";  // names no registration of any kind
// The refusal of the person group's lookup, and of the city's, which says
// the same.
constexpr const char* kGrupoPessoa = "Grupo de pessoa não localizado ou inativo no sistema!";

// The clerk who goes on whatever a box says: Yes to a question, OK to a
// notice, an empty answer to an input box.
class SempreAdiante : public dlg::DialogService {
public:
    int MessageBox(const dlg::MessageBoxRequest& r) override {
        mensagens.push_back(r.prompt);
        switch (r.ButtonSet()) {
            case dlg::vbYesNo:
            case dlg::vbYesNoCancel: return dlg::vbYes;
            case dlg::vbAbortRetryIgnore: return dlg::vbIgnore;
            case dlg::vbRetryCancel: return dlg::vbCancel;
            default: return dlg::vbOK;
        }
    }
    std::optional<std::string> InputBox(const dlg::InputBoxRequest& r) override {
        mensagens.push_back(r.prompt);
        return std::string();
    }
    std::vector<std::string> mensagens;
};

class CodigosDigitadosTest : public ComissaoTelasTest {
protected:
    void SetUp() override {
        ComissaoTelasTest::SetUp();
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{3});
        const std::string senha = SenhaDoSupervisor();
        Db().Exec(
            "DELETE FROM replicacao_libera_cadastro; DELETE FROM log_senhas_tmp; DELETE FROM log_senhas; "
            "DELETE FROM menu; DELETE FROM usuario; DELETE FROM empresa_adicional; DELETE FROM empresas; "
            "DELETE FROM cadastro_cidades; DELETE FROM cliente; DELETE FROM tipo_documento; DELETE FROM banco; "
            "DELETE FROM duplicata_receber; DELETE FROM grupo_clientes; DELETE FROM fornecedor; "
            "DELETE FROM plano_conta; DELETE FROM tb_lacre_funcionario; DELETE FROM tb_lacre; "
            "DELETE FROM tb_autorizacao_lacre; DELETE FROM tb_cadastro_comissao_definicao; "
            "DELETE FROM tb_grupo_personalizado_cliente; DELETE FROM tb_grupo_personalizado; "
            "DELETE FROM tb_grupo_personalizado_tipo; DELETE FROM tb_grupo_apresentacao; "
            "DELETE FROM tb_grupo_apresentacao_produto; DELETE FROM tb_grupo_apresentacao_unidade; "
            "DELETE FROM tb_movimento_meta_vendas; DELETE FROM tb_movimento_meta_vendas_periodo; "
            "DELETE FROM tb_movimento_meta_vendas_periodo_item; DELETE FROM tb_movimento_meta_vendas_vendedor; "
            "DELETE FROM tb_movimento_meta_vendas_vendedor_item; "
            "TRUNCATE tb_cliente_licenca_pf_produtos, tb_cliente_licenca_pf, tb_produto_controlado_pf; "
            "TRUNCATE tb_bem_imobilizado RESTART IDENTITY; "
            "DELETE FROM tb_pedido_compra; DELETE FROM tb_movimentacao; DELETE FROM forma_faturamento; "
            "DELETE FROM transportadora; DELETE FROM tb_layout_importacao_rastreabilidade; "
            "DELETE FROM tb_forma_faturamento_conta; "
            "DELETE FROM tb_layout_importacao_rastreabilidade_campos; "
            "CREATE TABLE IF NOT EXISTS contas_apagar (codigo integer); "
            "CREATE TABLE IF NOT EXISTS contas_pagas (codigo integer); "
            "CREATE TABLE IF NOT EXISTS movimento_cabecalho_nota_fiscal_entrada (codigo_do_fornecedor integer); "
            "CREATE TABLE IF NOT EXISTS movimento_cotacao (codigo_fornecedor integer); "
            "CREATE TABLE IF NOT EXISTS tb_pedido_compra (fk_fornecedor integer);");
        Db().Exec(
            "INSERT INTO usuario (codigo, nome, senha, tipo_de_acesso, inativo, empresa) VALUES "
            "(5, 'OPERADOR', 'x', 1, 0, 3), (10, 'SUPERVISOR', '" + senha + "', 1, 0, 3); "
            "INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (3, 10, 'Receber (Alteração)', 1); "
            "UPDATE dados_impressora SET formato_plano = '!@.@.@@.@@@', conta_contabil_fornecedor = 2101, "
            "busca_orcamento = 1 WHERE fk_empresa = 3; "
            "INSERT INTO empresas (codigo, nome, estado, cod_cidade) VALUES (3, 'LOJA TESTE LTDA', 'SP', 10); "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado, cep, codigo_municipio, codigo_pais, ddd, inativo) "
            "VALUES (10, 'SAO PAULO', 'SP', '01001000', 3550308, 1058, 11, 0); "
            "INSERT INTO grupo_clientes (codigo, descricao, empresa, inativo) VALUES (1, 'DISTRIBUIDORES', 3, 0); "
            "INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, tipo_conta, inativo, empresa) "
            "VALUES ('2101', '0', 'FORNECEDORES', 'C', 100, 'S', 0, 3), "
            "('2101001', '0', 'FORNECEDOR ANTIGO', 'C', 101, 'D', 0, 3), "
            "('1320001', '0', 'MOVEIS E UTENSILIOS', 'D', 11, 'D', 0, 3); "
            // The receivables mass change: title 101 of customer 41, carrier 5, type 2.
            "INSERT INTO cliente (codigo, razao_social, codigo_cidade, inativo) VALUES (41, 'MARIA DAVILA', 10, 0); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (2, '02-DUPLICATA', 5); "
            "INSERT INTO banco (codigo, nome) VALUES (5, 'CAIXA LOJA'), (6, 'BANCO NORTE'); "
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, nome_do_documento, "
            "codigo_do_cliente, codigo_portador, nome_portador, data_de_entrada, data_de_emissao, "
            "numero_da_duplicata, data_do_vencimento, data_prorrogado, valor_do_vencimento, saldo, descontados, "
            "codigo_fornecedor, vendedor) VALUES (3, 101, 2, 'DOC', 41, 5, 'CAIXA LOJA', '2024-03-01', "
            "'2024-03-01', 'A-1', '2024-03-05', '2024-03-05', 100, 100, 0, 0, 0); "
            // A free seal of the technicians' link.
            "INSERT INTO tb_autorizacao_lacre (pk_autorizacao, codigo_autorizacao, quantidade, numero_inicial, "
            "numero_final) VALUES (1, 'AUT-1', 1, 1001, 1001); "
            "INSERT INTO tb_lacre VALUES (1, 1, 1001); "
            // A controlled product of licence 1 of client 40000.
            "INSERT INTO produto (codigo, subcodigo, descricao, inativo) VALUES ('101', 7, 'ACIDO SULFURICO', 0), "
            "('000123', 8, 'CADEIRA', 0); "
            "INSERT INTO tb_produto_controlado_pf (pk_codigo, fk_produto) VALUES (1, '101'); "
            "INSERT INTO tb_cliente_licenca_pf (pk_codigo, fk_cliente, licenca_pf) VALUES (1, 40000, 'PF-1'); "
            // Client 12 and the custom group NORTE of the type REGIAO
            // (client 13 and the types PORTE, without groups, and VAZIO are
            // registered ones to type over them).
            "INSERT INTO cliente (codigo, razao_social, inativo) VALUES (12, 'CLIENTE DOZE', 0), "
            "(13, 'CLIENTE TREZE', 0); "
            "INSERT INTO tb_grupo_personalizado_tipo VALUES (1, 'REGIAO'), (2, 'PORTE'), (3, 'VAZIO'); "
            "INSERT INTO tb_grupo_personalizado VALUES (10, 1, 'NORTE'); "
            // The presentation group 1 and a goal of one monthly period with
            // the group's share in it.
            "INSERT INTO tb_grupo_apresentacao (pk_grupo_apresentacao, nome_grupo_apresentacao, fk_unidade) "
            "VALUES (1, 'KITS', 1); "
            "INSERT INTO tb_movimento_meta_vendas (pk_movimento_meta_vendas, nome_meta, data_inicio, "
            "data_encerramento, status, tipo_ciclo, quantidade_ciclos, valor_meta, valor_apurado, tipo_meta) "
            "VALUES (1, 'Anual', '2025-01-01', '2025-01-31', 0, 0, 1, 1000, 0, 1); "
            "INSERT INTO tb_movimento_meta_vendas_periodo (pk_meta_vendas_periodo, fk_movimento_meta_vendas, "
            "data_inicio, data_encerramento, percentual_meta, status, nome_periodo, valor_cota) VALUES "
            "(101, 1, '2025-01-01', '2025-01-31', 0, 1, 'Mes 1', 0); "
            // The purchase order's supplier 41, billing form 2 and carrier 7
            // (its buyer is employee 2).
            // Supplier 42 (lead time 5), billing form 3 and carrier 8 are
            // registered ones to type over 41 (lead time 7), 2 and 7.
            "INSERT INTO fornecedor (codigo, razao_social, codigo_cidade, prazo_entrega) "
            "VALUES (41, 'ZETA FERRAGENS', 10, 7), (42, 'OMEGA TINTAS', 10, 5); "
            "INSERT INTO forma_faturamento (codigo, descricao, empresa, entrada_saida, inativo) "
            "VALUES (2, 'COMPRA A PRAZO', 3, 'E', 0), (3, 'COMPRA A VISTA', 3, 'E', 0); "
            "INSERT INTO transportadora (codigo, nome) VALUES (7, 'RAPIDO SUL'), (8, 'LENTO NORTE'); "
            // The order's product P1, with its unit and stock, and the taxes
            // an order's item stores.
            "DELETE FROM cadastro_unidades; DELETE FROM estoque WHERE codigo_do_produto = 'P1'; "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'); "
            "UPDATE produto SET codigo_unidade = 1, unidade = 'UN' WHERE codigo = 'P1'; "
            "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('P1', 3, 10); "
            "DELETE FROM tb_tributo_itemmovimentacao; DELETE FROM tb_parametro_calculo_movimentacao; "
            "DELETE FROM tb_parametro_calculo; DELETE FROM tb_tributo; "
            "INSERT INTO tb_tributo SELECT t * 10 + v, t, v FROM generate_series(1, 16) t, generate_series(1, 2) v; "
            "INSERT INTO tb_parametro_calculo VALUES (1, 152, 1, 1), (2, 152, 4, 1), (3, 152, 6, 1), (4, 102, 1, 0); "
            // The card terminal 5, without acquirer, and the acquirers 1
            // and 2 to type over each other.
            "DELETE FROM cadastro_pos; DELETE FROM tb_credenciadora; "
            "INSERT INTO tb_credenciadora (pk_codigo, razao_social, cnpj, fk_empresa) VALUES "
            "(1, 'REDE CARTOES SA', '01425787000104', 3), (2, 'CIELO PAGAMENTOS', '01027058000191', 3); "
            "INSERT INTO cadastro_pos (pk_codigo, descricao, localizacao, numeroserie, inativo, fk_credenciadora) "
            "VALUES (5, 'POS BALCAO', 'FUNDOS', 'SN-5', 0, NULL); "
            // The stock addresses 1 and 2, holding 4 and 5 of P1's 10.
            "DELETE FROM tb_endereco_estoque_saldo; DELETE FROM tb_movimento_endereco_estoque; "
            "DELETE FROM tb_endereco_estoque; "
            "INSERT INTO tb_endereco_estoque (pk_endereco_estoque, fk_empresa, descricao, permitir_entrada, "
            "permitir_saida, permitir_outras) VALUES (1, 3, 'DEPOSITO A', true, true, false), "
            "(2, 3, 'DEPOSITO B', true, true, false); "
            "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) "
            "VALUES (3, 1, 'P1', 4), (3, 2, 'P1', 5)");
        // The purchase order's item dialog and analysis, stood in by modal
        // forms of their names that the walk scripts.
        trocaDialogo_ = std::make_unique<telas_movimento::TrocaTela>(
            "frm_movimento_dados_produto", [] { return ui::New<face::frm_movimento_dados_produto>(); });
        trocaAnalise_ = std::make_unique<telas_movimento::TrocaTela>(
            "frm_analise_compras", [] { return ui::New<face::frm_analise_compras>(); });
    }
    void TearDown() override {
        trocaAnalise_.reset();
        trocaDialogo_.reset();
        ComissaoTelasTest::TearDown();
    }

    // A box reached as the clerk reaches it (Tab from the box before, or
    // where the screen's Enter put the focus), typed over what it shows,
    // and left by Tab.
    static void DigitaESai(ui::TextBox& caixa, const std::string& texto) {
        Digita(caixa, texto);
        ui::user::Tab(caixa.Parent());
    }
    // A code reached and typed so, and looked up with Enter.
    static void Consulta(ui::TextBox& caixa, const std::string& texto) {
        Digita(caixa, texto);
        ui::user::PressKey(caixa.Parent(), ui::vbKeyReturn);
    }
    static void Digita(ui::Control& caixa, const std::string& texto) {
        EXPECT_TRUE(caixa_por_tab::Chega(caixa)) << caixa.Name() << " never reached by Tab";
        ui::user::Type(caixa, texto);
    }
    // The clerk presses a button, a toolbar button or a key. The walk notes
    // the ones it reached: shown and enabled, on a screen loaded and shown.
    void Aperta(ui::Control& botao) {
        const ui::Form& tela = botao.Parent();
        if (tela.IsLoaded() && tela.Visible() && botao.EffectiveVisible() && botao.EffectiveEnabled())
            alcancados_.push_back(botao.Name());
        ui::user::Click(botao);
    }
    void Aperta(ui::Toolbar& barra, const char* legenda) {
        const ui::ToolbarButton* b = barra.ButtonByCaption(legenda);
        const ui::Form& tela = barra.Parent();
        if (b && b->Enabled() && tela.IsLoaded() && tela.Visible() && barra.EffectiveEnabled())
            alcancados_.push_back(legenda);
        ui::user::ClickButton(barra, legenda);
    }
    void Tecla(ui::Form& tela, int tecla, const char* nome) {
        if (tela.IsLoaded() && tela.Visible()) alcancados_.push_back(nome);
        ui::user::PressKey(tela, tecla);
    }
    // A modeless screen opened, walked and closed.
    template <class Tela>
    static void Abre(const std::function<void(Tela&)>& passos) {
        auto t = ui::New<Tela>();
        t->Show(ui::Modality::Modeless);
        passos(*t);
        if (t->IsLoaded()) t->Unload();
    }
    // A screen the registration display holds as its one instance.
    template <class Tela>
    static void AbreUnica(const std::function<void(Tela&)>& passos) {
        auto& t = ui::DefaultInstance<Tela>();
        t.Show(ui::Modality::Modeless);
        passos(t);
        if (t.IsLoaded()) t.Unload();
        ui::ReleaseDefaultInstance<Tela>();
    }
    // A new quota of goal 1 in its editor, the one the goal screen holds.
    template <class Editor>
    static void NovaCota(ETipoCota tipo, const std::function<void(Editor&)>& passos) {
        auto& e = ui::DefaultInstance<Editor>();
        e.DPMetaVendasCota = std::make_shared<cDPMetaVendasCota>();
        e.DPMetaVendasCota->ETipoCota = tipo;
        e.lngIDMeta = 1;
        e.curValorMeta = rt::Currency(1000);
        e.Show(ui::Modality::Modeless);
        passos(e);
        if (e.IsLoaded()) e.Unload();
        ui::ReleaseDefaultInstance<Editor>();
    }
    // The receivables mass change: title 101 marked, its carrier or type
    // typed in the value box and "Altera títulos na grade", then saved.
    void MassaDeTitulos(const char* alvo) {
        Abre<frm_alteraFinanceiroReceber>([&](frm_alteraFinanceiroReceber& t) {
            ui::user::Click(t.cmd_processar);
            ui::user::ClickCell(t.gridTitulos, t.gridTitulos.RowBase(), 1);
            ui::user::Focus(t.cbo_alterar);
            ui::user::ChooseItem(t.cbo_alterar, alvo);
            ui::user::Keystroke(t, ui::vbKeyReturn);
            DigitaESai(t.txt_valor, kNada);
            Aperta(t.cmd_alteraTitulosNaGrade);
            Supervisor(true);
            ui::user::Click(t.cmd_salvar);
        });
    }
    // A new purchase order with its header found by Enter (supplier 41,
    // buyer 2, billing form 2 and, unless comTransportadora is false,
    // carrier 7), then one of its boxes typed again (codigo) and left by Tab.
    std::shared_ptr<movimento_pedido_mercadoria> NovoPedido(ui::TextBox movimento_pedido_mercadoria::*caixa,
                                                            const std::string& codigo, bool comTransportadora = true) {
        Db().Exec("DELETE FROM tb_pedido_compra; DELETE FROM tb_transporte; DELETE FROM tb_item_movimentacao; "
                  "DELETE FROM tb_movimentacao");
        auto t = std::dynamic_pointer_cast<movimento_pedido_mercadoria>(
            telas_movimento::AtualComo<face::movimento_pedido_mercadoria>("movimento_pedido_mercadoria"));
        EXPECT_NE(t, nullptr);
        if (!t) return t;
        t->AbrePedido(0);
        t->Show(ui::Modality::Modeless);
        Consulta(t->txt_codigo_fornecedor, "41");
        Consulta(t->txt_codigo_comprador, "2");
        Consulta(t->txt_codigo_forma, "2");
        if (comTransportadora) Consulta(t->txt_codigo_transportadora, "7");
        DigitaESai((*t).*caixa, codigo);
        return t;
    }
    // The order's header with one box typed again, then F6.
    void PedidoDeCompra(ui::TextBox movimento_pedido_mercadoria::*caixa, const std::string& codigo) {
        auto t = NovoPedido(caixa, codigo);
        if (!t) return;
        Tecla(*t, ui::vbKeyF6, "F6");
        if (t->IsLoaded()) t->Unload();
    }
    // The order's header with one box typed again, then a product step:
    // "Adiciona Produtos Direto" or "Adicionar Produtos por Análise". The
    // products the grid lists after it.
    std::string PassoDeProduto(ui::TextBox movimento_pedido_mercadoria::*caixa, const std::string& codigo,
                               bool analise) {
        auto t = NovoPedido(caixa, codigo);
        if (!t) return "nada";
        Aperta(analise ? t->cmd_adicionaprodutos : t->cmd_produtosdireto);
        const std::string itens = Itens(t->grade1);
        t->Unload();
        return itens;
    }
    // The order's header with one box typed again, then "Adiciona Produtos
    // Direto": what the item dialog reads of the order, left without an item.
    std::string DialogoDoPedido(ui::TextBox movimento_pedido_mercadoria::*caixa, const std::string& codigo,
                                std::function<std::string(cDPMovimentacao&)> le) {
        std::string lido = "nada";
        telas->ExpectModal<face::frm_movimento_dados_produto>(
            "frm_movimento_dados_produto", [&](face::frm_movimento_dados_produto& d) {
                lido = le(*d.dtoTelaLanc->ItemMovimento->Movimentacao());
                d.bolConfirmado = false;
                d.Hide();
            });
        auto t = NovoPedido(caixa, codigo);
        if (!t) return lido;
        Aperta(t->cmd_produtosdireto);
        t->Unload();
        return lido;
    }
    // The next item dialog adds product P1, 2 at 10,00, and confirms it.
    void ItemP1() {
        telas->ExpectModal<face::frm_movimento_dados_produto>(
            "frm_movimento_dados_produto", [](face::frm_movimento_dados_produto& d) {
                auto item = d.dtoTelaLanc->ItemMovimento;
                auto produto = std::make_shared<cDPProduto>();
                produto->Codigo = "P1";
                cCrdDisplayTelas().CrieDisplayTelasCadastro()->ConsultaProdutos(false, produto, false, "");
                item->cDPProduto(produto);
                item->Quantidade = rt::Currency(2);
                item->ValorBruto = item->ValorLiquido = rt::Currency(10);
                item->SubTotal = rt::Currency(20);
                item->Movimentacao()->AdicioneItemMovimentacao(item);
                d.bolConfirmado = true;
                d.Hide();
            });
    }
    // The carrier typed and left by Tab, never looked up by Enter, then
    // product P1 added directly and the order saved: the carrier the box
    // shows after the product step and the carriers stored on the items.
    std::string TransportadoraDigitada() {
        ItemP1();
        auto t = NovoPedido(&movimento_pedido_mercadoria::txt_codigo_transportadora, "8", false);
        if (!t) return "nada";
        Aperta(t->cmd_produtosdireto);
        const std::string caixa = t->txt_codigo_transportadora.Text() + "," + t->txt_nome_transportadora.Text();
        Tecla(*t, ui::vbKeyF6, "F6");
        t->Unload();
        return caixa + " " + Linhas("SELECT coalesce(fk_transportadora, 0) FROM tb_transporte");
    }
    // An order of P1 stored without a carrier, opened, the carrier 8 typed
    // and left by Tab, then "Reutilizar" and F6: the carrier code the box
    // keeps through the reuse (looked up at the save) and the carriers
    // stored, the reused order's first.
    std::string TransportadoraAntesDeReutilizar() {
        ItemP1();
        auto t = NovoPedido(&movimento_pedido_mercadoria::txt_codigo_transportadora, "", false);
        if (!t) return "nada";
        ui::user::Click(t->cmd_produtosdireto);
        ui::user::PressKey(*t, ui::vbKeyF6);
        t->Unload();
        const std::string numero = Linhas("SELECT numeropedido FROM tb_pedido_compra");
        if (numero.empty()) return "nada";
        t->AbrePedido(std::stoi(numero));
        t->Show(ui::Modality::Modeless);
        DigitaESai(t->txt_codigo_transportadora, "8");
        Aperta(t->cmd_reutilizar);
        const std::string caixa = t->txt_codigo_transportadora.Text();
        ui::user::PressKey(*t, ui::vbKeyF6);
        t->Unload();
        return caixa + " " +
               Linhas("SELECT coalesce(fk_transportadora, 0) FROM tb_transporte ORDER BY pk_transporte");
    }
    // The supplier typed again over 41, then the departure date 10/03/2025
    // typed and left: the supplier the box shows and the delivery date.
    std::string EntregaDoPedido(const std::string& fornecedor) {
        auto t = NovoPedido(&movimento_pedido_mercadoria::txt_codigo_fornecedor, fornecedor);
        if (!t) return "nada";
        Digita(t->msk_datasaida, "10032025");
        if (t->msk_datasaida.HasFocus()) alcancados_.push_back("msk_datasaida");
        ui::user::Tab(*t);
        const std::string r = t->txt_codigo_fornecedor.Text() + " " + t->msk_data_entrega.Text();
        t->Unload();
        return r;
    }
    // The billing form 2's accounts panel, the account 1320001 found by
    // Enter (unless encontrada is false), another typed over it and left by
    // Tab, then "+" and F6: the accounts the grid lists, "account,name", and
    // those stored.
    std::string ContasDaForma(const std::string& conta, bool encontrada = true) {
        Db().Exec("DELETE FROM tb_forma_faturamento_conta");
        auto t = ui::New<cadastro_faturamento>();
        t->lngCodigo = 2;
        t->Show(ui::Modality::Modeless);
        ui::user::SelectTab(t->SSTab, 2);
        ui::user::ChooseItem(t->ucbTipoConta, t->ucbTipoConta.List(0));
        if (encontrada) Consulta(t->utxtContaContabil, "1320001");
        DigitaESai(t->utxtContaContabil, conta);
        Aperta(t->bAdicionarConta);
        const auto& g = t->ufgListagemContas;
        std::string r = "[";
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            r += (l == g.RowBase() ? "" : "|") + g.CellText(l, g.ColumnIndex("Conta")) + "," +
                 g.CellText(l, g.ColumnIndex("Nome"));
        Tecla(*t, ui::vbKeyF6, "F6");
        t->Unload();
        return r + "] [" + Linhas("SELECT fk_conta FROM tb_forma_faturamento_conta WHERE fk_forma_faturamento = 2") +
               "]";
    }
    // Client 12's custom groups (listado: 0 for none listed), the type 1
    // found by Enter and another client typed over 12 and left by Tab after
    // "Adicionar" (depois) or before it, then "Adicionar" and "Salvar" as
    // the row asks: the client the name box shows and the links stored,
    // "group,client".
    std::string VinculosDoCliente(const std::string& cliente, bool depois, int adicionar, int32_t listado = 12) {
        Db().Exec("DELETE FROM tb_grupo_personalizado_cliente");
        auto t = ui::New<grupo_personalizado_cliente>();
        t->lngIdCliente = listado;
        t->Show(ui::Modality::Modeless);
        Consulta(t->utxtIdTipoGrupoPersonalizado, "1");
        if (depois) ui::user::Click(t->ubtAdicionarGPersonalizado);
        DigitaESai(t->utxtIdCliente, cliente);
        for (int i = 0; i < adicionar; ++i) Aperta(t->ubtAdicionarGPersonalizado);
        Aperta(t->ubSalvar);
        const std::string nome = t->utxtNomeCliente.Text();
        t->Unload();
        return nome + "|" + Linhas("SELECT fk_grupo_personalizado, fk_cliente FROM tb_grupo_personalizado_cliente");
    }
    // The custom groups of a type found by Enter (1 lists NORTE, 3 lists
    // none), a group LESTE added to a type without groups, another type
    // typed over it and left by Tab, then F1: the groups stored,
    // "type,name".
    std::string GruposDoTipo(const char* listado, const std::string& tipo) {
        Db().Exec("DELETE FROM tb_grupo_personalizado WHERE nome_grupo_personalizado <> 'NORTE'; "
                  "UPDATE tb_grupo_personalizado SET fk_grupo_personalizado_tipo = 1");
        Abre<cadastro_grupo_personalizado>([&](cadastro_grupo_personalizado& t) {
            Consulta(t.utxtIdentificador, listado);
            if (t.uGradeGruposPersonalizado.DataRowCount() == 0) {
                ui::user::Type(t.utxtGrupoPersonalizado, "LESTE");
                ui::user::Click(t.ubtAdicionarGPersonalizado);
            }
            DigitaESai(t.utxtIdentificador, tipo);
            Tecla(t, ui::vbKeyF1, "F1");
        });
        return Linhas("SELECT fk_grupo_personalizado_tipo, nome_grupo_personalizado FROM tb_grupo_personalizado "
                      "ORDER BY 1, 2");
    }
    // The custom groups of type 1 found by Enter, another type typed over
    // it and left by Tab, a group LESTE typed and "Adicionar" pressed as
    // many times as asked: for a type that names none, how many new rows
    // the grid holds; for a registered one, the keys the grid lists and,
    // after F1, in brackets, the groups stored "type,name".
    std::string GrupoAdicionado(const std::string& tipo, int adicionar) {
        Db().Exec("DELETE FROM tb_grupo_personalizado WHERE nome_grupo_personalizado <> 'NORTE'");
        std::string grade;
        int novas = 0;
        Abre<cadastro_grupo_personalizado>([&](cadastro_grupo_personalizado& t) {
            Consulta(t.utxtIdentificador, "1");
            DigitaESai(t.utxtIdentificador, tipo);
            Digita(t.utxtGrupoPersonalizado, "LESTE");
            for (int i = 0; i < adicionar; ++i) Aperta(t.ubtAdicionarGPersonalizado);
            const auto& g = t.uGradeGruposPersonalizado;
            for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) {
                grade += "|" + g.CellText(l, g.ColumnIndex("Identificador"));
                novas += g.CellText(l, g.ColumnIndex("Identificador")) == "0";
            }
            if (tipo != kNada) Tecla(t, ui::vbKeyF1, "F1");
        });
        if (tipo == kNada) return std::to_string(novas);
        return grade + " [" +
               Linhas("SELECT fk_grupo_personalizado_tipo, nome_grupo_personalizado FROM tb_grupo_personalizado "
                      "ORDER BY 1, 2") +
               "]";
    }
    // The order's header found by Enter and product P1 added, one header
    // box typed again and left by Tab, then the grid menu's "Analisa
    // Produto" on the item: the products the grid lists after it.
    std::string AnalisaProduto(ui::TextBox movimento_pedido_mercadoria::*caixa, const std::string& codigo) {
        ItemP1();
        auto t = NovoPedido(&movimento_pedido_mercadoria::txt_codigo_transportadora, "7");
        if (!t) return "nada";
        ui::user::Click(t->cmd_produtosdireto);
        DigitaESai((*t).*caixa, codigo);
        if (t->grade1.EffectiveVisible() && t->grade1.EffectiveEnabled()) alcancados_.push_back("Analisa Produto");
        telas->ExpectPopup("mnu_context", "Analisa Produto");
        ui::user::MouseUp(t->grade1, ui::vbRightButton, 0, 1, 2);
        const std::string itens = Itens(t->grade1);
        t->Unload();
        return itens;
    }
    // Client 12's link to NORTE stored and listed, client 13 typed over 12
    // and left by Tab, then the Delete key on the row: the links stored.
    std::string ApagaVinculo() {
        Db().Exec("DELETE FROM tb_grupo_personalizado_cliente; "
                  "INSERT INTO tb_grupo_personalizado_cliente VALUES (100, 10, 12)");
        auto t = ui::New<grupo_personalizado_cliente>();
        t->lngIdCliente = 12;
        t->Show(ui::Modality::Modeless);
        DigitaESai(t->utxtIdCliente, "13");
        auto& g = t->uGradeGrupoPersonalizado;
        if (g.DataRowCount() > 0 && g.EffectiveEnabled()) alcancados_.push_back("Delete");
        ui::user::DeleteRow(g, g.RowBase());
        t->Unload();
        return Linhas("SELECT fk_grupo_personalizado, fk_cliente FROM tb_grupo_personalizado_cliente");
    }
    // Terminal 5 with the acquirer 1 found by Enter, another typed over it
    // and left by Tab, then "Salvar": the acquirer stored and the name the
    // screen shows beside the box, "code,name".
    std::string CredenciadoraDoTerminal(const std::string& credenciadora) {
        Db().Exec("UPDATE cadastro_pos SET fk_credenciadora = NULL WHERE pk_codigo = 5");
        auto t = ui::New<cadastro_pos>();
        t->lngCodigo = 5;
        t->Show(ui::Modality::Modeless);
        Consulta(t->txtcodigocredenciadora, "1");
        DigitaESai(t->txtcodigocredenciadora, credenciadora);
        Aperta(t->Toolbar1, "Salvar");
        const std::string nome = t->txtcredenciadora.Text();
        t->Unload();
        return Linhas("SELECT coalesce(fk_credenciadora::text, 'nenhuma') FROM cadastro_pos WHERE pk_codigo = 5") +
               "," + nome;
    }
    // One unit of P1 put on (or taken off) a stock address: the address 1
    // found by Enter, another typed over it and left by Tab, then
    // "Confirmar". The balances of P1, "address,description,quantity".
    std::string SaldoNoEndereco(const std::string& endereco, bool retirar) {
        Db().Exec("DELETE FROM tb_endereco_estoque_saldo; DELETE FROM tb_movimento_endereco_estoque; "
                  "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) "
                  "VALUES (3, 1, 'P1', 4), (3, 2, 'P1', 5)");
        auto d = ui::New<frm_insercao_endereco_estoque>();
        d->cDPParametros = std::make_shared<cDPParametrosSistema>();
        d->cDPParametros->FormatoDecimalEstoque = "##,###,##0.000";
        d->cDPParametros->CasasDecimaisEstoque = 3;
        d->bolRetirar = retirar;
        d->utxtCodigoProduto.SetText("P1");
        d->utxtDescricaoProduto.SetText("PARAFUSO");
        d->utxtEstoque.SetText("10,000");
        d->utxtQtdInserir.SetText("0,000");
        d->Show(ui::Modality::Modeless);
        Consulta(d->utxtCodigoEnderecoEstoque, "1");
        DigitaESai(d->utxtCodigoEnderecoEstoque, endereco);
        DigitaESai(d->utxtQtdInserir, "1");
        Aperta(d->ubConfirmar);
        if (d->IsLoaded()) d->Unload();
        return Linhas("SELECT s.fk_endereco_estoque, coalesce(e.descricao, 'nenhum'), s.quantidade::numeric(15,3) "
                      "FROM tb_endereco_estoque_saldo s LEFT JOIN tb_endereco_estoque e ON "
                      "e.pk_endereco_estoque = s.fk_endereco_estoque WHERE s.fk_produto = 'P1' ORDER BY 1");
    }
    // The cash species transfer from carrier 5 to the carrier 8 found by
    // Enter, one carrier box typed again and left by Tab, then "Pesquisar"
    // (abre: the picker opens, and is left) or, after a search that picks
    // title 101, "Transferir". The carrier the picker was opened for after
    // the typing (0: it was not) and the name beside the box typed, then
    // title 101's carrier, "code,name".
    std::string TransferenciaDeEspecies(ui::TextBox frm_trans_especies_caixa::*caixa, const std::string& codigo,
                                        bool transferir, bool abre = false) {
        Db().Exec("INSERT INTO banco (codigo, nome) VALUES (8, 'COFRE FILIAL')");
        int32_t aberto = 0;
        if (transferir)
            telas->ExpectModal<frm_consulta_contas_receber>(
                "frm_consulta_contas_receber", [](frm_consulta_contas_receber& p) {
                    p.udpDataInicial.UserSetText("01/03/2024");
                    p.udpDataFinal.UserSetText("01/03/2024");
                    ui::user::PressKey(p, ui::vbKeyF1);
                    ui::user::Click(p.ubSelecionarTodos);
                    ui::user::PressKey(p, ui::vbKeyF2);
                });
        if (abre)
            telas->ExpectModal<frm_consulta_contas_receber>(
                "frm_consulta_contas_receber", [&aberto](frm_consulta_contas_receber& p) {
                    aberto = p.lngPortador;
                    ui::user::PressKey(p, ui::vbKeyF3);
                });
        auto t = ui::New<frm_trans_especies_caixa>();
        t->Show(ui::Modality::Modeless);
        Consulta(t->utxtCodigoPortadorOrigem, "5");
        Consulta(t->utxtCodigoPortadorDestino, "8");
        if (transferir) ui::user::Click(t->ubPesquisar);
        DigitaESai((*t).*caixa, codigo);
        Aperta(transferir ? t->ubTransferir : t->ubPesquisar);
        const ui::TextBox& nome = caixa == &frm_trans_especies_caixa::utxtCodigoPortadorOrigem
                                      ? t->utxtDescricaoPortadorOrigem
                                      : t->utxtDescricaoPortadorDestino;
        const std::string r = std::to_string(aberto) + "," + nome.Text() + " " +
                              Linhas("SELECT codigo_portador, nome_portador FROM duplicata_receber "
                                     "WHERE numero_do_documento = 101");
        t->Unload();
        Db().Exec("DELETE FROM banco WHERE codigo = 8");
        return r;
    }
    // The product codes a grid lists, "a|b".
    static std::string Itens(const ui::Grid& g) {
        std::string r;
        for (int l = 1; l < g.Rows(); ++l)
            if (!g.TextMatrix(l, 1).empty()) r += (r.empty() ? "" : "|") + g.TextMatrix(l, 1);
        return r;
    }
    // The commission split of sale item 101 (movement 2) or a standalone
    // entry, with the steps of the walk before F1 saves it.
    void Divisao(bool avulso, const std::function<void(Movimento_comissao_manutencao&)>& passos) {
        telas->ExpectModal<Movimento_comissao_manutencao>("Movimento_comissao_manutencao",
                                                          [&](Movimento_comissao_manutencao& t) {
                                                              passos(t);
                                                              Tecla(t, ui::vbKeyF1, "F1");
                                                              ui::user::Click(t.ubtSair);
                                                          });
        auto item = avulso ? std::make_shared<cDPVendaItem>() : Item(2);
        cDisplayMovimentos().ChamaTelaManutencaoComissaoParticipantes(item, avulso);
    }
    // The reconciled cash closing's species row (a card species that comes
    // to 0, the carrier 5 found by Enter) in its dialog, the carrier typed
    // again and left by Tab, then F1; F2 leaves a refused one. The carrier
    // the dialog hands back, "code,name", or "nada".
    std::string Especie(const std::string& portador) {
        auto linha = std::make_shared<cDPFechamentoCaixaConciliado>();
        linha->CodigoEspecie("4");
        linha->Especie = "CARTÃO";
        auto d = ui::New<frm_edi_fechamento_caixa_conciliado>();
        d->cDPFechamento = linha;
        telas->ExpectModal<frm_edi_fechamento_caixa_conciliado>(
            "frm_edi_fechamento_caixa_conciliado", [&](frm_edi_fechamento_caixa_conciliado& e) {
                Consulta(e.utxtCodigoPortador, "5");
                DigitaESai(e.utxtCodigoPortador, portador);
                Tecla(e, ui::vbKeyF1, "F1");
                if (e.IsLoaded()) ui::user::PressKey(e, ui::vbKeyF2);
            });
        d->Show(ui::Modality::Modal);
        const auto& r = d->cDPFechamento;
        return r ? std::to_string(r->CodigoPortador) + "," + r->Portador : "nada";
    }
    // The FunRural summary of an entry, the account 11 found by Enter and
    // another typed over it and left by Tab, then F1; F2 leaves a refused
    // one. The account handed back, or "nada".
    std::string FunRural(const std::string& conta) {
        auto entrada = std::make_shared<cDPFunRural>();
        entrada->BaseCalculo = 1000;
        entrada->Aliquota = 2.3;
        telas->ExpectModal<frm_resumo_funrural>("frm_resumo_funrural", [&](frm_resumo_funrural& d) {
            Consulta(d.utxtCodigoContaContabil, "11");
            DigitaESai(d.utxtCodigoContaContabil, conta);
            Tecla(d, ui::vbKeyF1, "F1");
            if (d.IsLoaded()) ui::user::PressKey(d, ui::vbKeyF2);
        });
        auto r = cDisplayMovimentos().ChamaTelaResumoFunRural(entrada);
        return r ? std::to_string(r->ContaContabil) : "nada";
    }
    // A traceability layout of fixed width with one field, its supplier 41
    // found by Enter and another typed over it and left by Tab, then F2.
    void LayoutRastreabilidade(const std::string& fornecedor) {
        AbreUnica<cadastro_layout_importacao_rastreabilidade>([&](cadastro_layout_importacao_rastreabilidade& t) {
            ui::user::ChooseItem(t.ucboTipoArquivo, 1);
            Consulta(t.utxtCodigoFornecedor, "41");
            t.utxtTamanhoLinhaValida.SetText("30");
            t.utxtPosicaoInicial.SetText("1");
            t.utxtPosicaoFinal.SetText("13");
            ui::user::Click(t.ubtAdicionarCampo);
            DigitaESai(t.utxtCodigoFornecedor, fornecedor);
            Tecla(t, ui::vbKeyF2, "F2");
        });
    }

    // Client 12 listed and the type 1 found by Enter, its list offering
    // NORTE; the type's "+" saves the type CANAL and hands it back; then
    // "Adicionar" and "Salvar": the links stored, "group,client".
    std::string TipoDevolvidoAoCliente() {
        Db().Exec("DELETE FROM tb_grupo_personalizado_cliente; "
                  "DELETE FROM tb_grupo_personalizado_tipo WHERE pk_grupo_personalizado_tipo > 3");
        telas->ExpectModal<cadastro_grupo_personalizado_tipo>(
            "cadastro_grupo_personalizado_tipo", [](cadastro_grupo_personalizado_tipo& d) {
                ui::user::Type(d.utxtTipoGrupoPersonalizado, "CANAL");
                ui::user::PressKey(d, ui::vbKeyF2);
                ui::user::PressKey(d, ui::vbKeyF5);
            });
        auto t = ui::New<grupo_personalizado_cliente>();
        t->lngIdCliente = 12;
        t->Show(ui::Modality::Modeless);
        Consulta(t->utxtIdTipoGrupoPersonalizado, "1");
        Aperta(t->ubtCadastroTipoGrupoPersonalizado);
        Aperta(t->ubtAdicionarGPersonalizado);
        Aperta(t->ubSalvar);
        t->Unload();
        return Linhas("SELECT fk_grupo_personalizado, fk_cliente FROM tb_grupo_personalizado_cliente");
    }
    // Group 1 found by Enter lists its lines (participants 6 and 7); the
    // group's "+" saves the group LOJA OESTE and hands it back; participant
    // 9 at 100 % is added, then F2: the lines stored, "group,participant".
    std::string GrupoDevolvidoNaDefinicao() {
        Db().Exec("DELETE FROM tb_cadastro_comissao_definicao; DELETE FROM tb_cadastro_comissao_participante; "
                  "DELETE FROM tb_cadastro_comissao_funcao_participante; "
                  "INSERT INTO tb_cadastro_comissao_funcao_participante VALUES (1, 'VENDEDOR', 0); "
                  "INSERT INTO tb_cadastro_comissao_participante VALUES (6, 1, 'BRUNO LIMA', 0), "
                  "(7, 1, 'CAIO NUNES', 0); "
                  "INSERT INTO tb_cadastro_comissao_definicao VALUES (10, 1, 6, 60, 0), (11, 1, 7, 40, 0)");
        telas->ExpectModal<cadastro_comissao_grupo_participante>(
            "cadastro_comissao_grupo_participante", [](cadastro_comissao_grupo_participante& g) {
                ui::user::Type(g.utxtNomeGrupoParticipante, "loja oeste");
                Consulta(g.utxtIdVendedor, "6");
                ui::user::PressKey(g, ui::vbKeyF2);
                ui::user::PressKey(g, ui::vbKeyF4);
            });
        Abre<cadastro_comissao_definicao>([this](cadastro_comissao_definicao& t) {
            Consulta(t.utxtIdGrupoParticipante, "1");
            Aperta(t.ubtAdicionarGrupoParticipante);
            Consulta(t.utxtIdParticipante, "9");
            t.utxtPercentualParticipacao.SetText("100");
            Aperta(t.ubtAdicionarDefinicao);
            Tecla(t, ui::vbKeyF2, "F2");
        });
        return Linhas("SELECT g.nome_grupo_participantes, d.fk_participante FROM tb_cadastro_comissao_definicao d "
                      "JOIN tb_cadastro_comissao_grupo_participantes g ON g.pk_grupo_participante = "
                      "d.fk_grupo_participante ORDER BY d.pk_definicao");
    }
    // Product P1 and group 1 found by Enter, group 1's box unit CX added by
    // "+" at 12; "Novo" saves the group PALETES of the unit UN and hands it
    // back; "+" again, every unit listed at 6, then "Salvar": P1's place
    // stored, "group,unit=factor ...".
    std::string GrupoDevolvidoPeloNovo() {
        Db().Exec("DELETE FROM tb_grupo_apresentacao_produto; DELETE FROM tb_grupo_apresentacao_unidade; "
                  "DELETE FROM tb_grupo_apresentacao_unidades_referencia; "
                  "DELETE FROM tb_grupo_apresentacao WHERE pk_grupo_apresentacao <> 1; "
                  "DELETE FROM cadastro_unidades WHERE codigo = 2; "
                  "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (2, 'Caixa', 'CX'); "
                  "INSERT INTO tb_grupo_apresentacao_unidades_referencia VALUES (1, 1, 2)");
        const auto novo = [](cadastro_grupo_apresentacao& d) {
            ui::user::Type(d.utxt_Nome, "PALETES");
            ui::user::Type(d.utxtCodigoUnidade, "1");
            ui::user::Click(d.ubtAdicionarUnidade);
            ui::user::PressKey(d, ui::vbKeyF2);
            ui::user::PressKey(d, ui::vbKeyF4);
        };
        telas->ExpectModal<cadastro_grupo_apresentacao>("cadastro_grupo_apresentacao", novo);
        const auto fatores = [](cadastro_grupo_apresentacao_produto& t, const char* fator) {
            auto& g = t.uGradeUnidades;
            for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
                ui::user::EditCell(g, l, grade_unidades::kFator, fator);
        };
        Abre<cadastro_grupo_apresentacao_produto>([&](cadastro_grupo_apresentacao_produto& t) {
            Consulta(t.utxtCodigoProduto, "P1");
            Consulta(t.utxtIdGrupoApresentacao, "1");
            ui::user::Click(t.ubtAdicionarUnidade);
            fatores(t, "12");
            Aperta(t.ubtAdicionarGrupoApresentacao);
            ui::user::Click(t.ubtAdicionarUnidade);
            fatores(t, "6");
            Aperta(t.ubSalvar);
        });
        return Linhas("SELECT g.nome_grupo_apresentacao, string_agg(u.fk_unidade || '=' || u.fator_conversao::float8, "
                      "' ' ORDER BY u.fk_unidade) FROM tb_grupo_apresentacao_produto p JOIN tb_grupo_apresentacao g "
                      "ON g.pk_grupo_apresentacao = p.fk_grupo_apresentacao LEFT JOIN tb_grupo_apresentacao_unidade u "
                      "ON u.fk_grupo_apresentacao_produto = p.pk_grupo_apresentacao_produto WHERE p.fk_produto = 'P1' "
                      "GROUP BY g.nome_grupo_apresentacao");
    }

    // Product P1 and group 1 found by Enter, group 1's box unit CX added by
    // "+" at 12; then `grupo` typed in the group box, left by Tab, and "+"
    // again: "name shown|units listed"; where "+" took a group, every unit
    // at 6 and "Salvar": "name shown|P1's place stored, group,unit=factor".
    std::string GrupoDigitadoAntesDoMais(const std::string& grupo) {
        Db().Exec("DELETE FROM tb_grupo_apresentacao_produto; DELETE FROM tb_grupo_apresentacao_unidade; "
                  "DELETE FROM tb_grupo_apresentacao_unidades_referencia; "
                  "DELETE FROM tb_grupo_apresentacao WHERE pk_grupo_apresentacao <> 1; "
                  "DELETE FROM cadastro_unidades WHERE codigo = 2; "
                  "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (2, 'Caixa', 'CX'); "
                  "INSERT INTO tb_grupo_apresentacao VALUES (2, 'FARDOS', 1); "
                  "INSERT INTO tb_grupo_apresentacao_unidades_referencia VALUES (1, 1, 2), (2, 2, 1)");
        const auto fatores = [](cadastro_grupo_apresentacao_produto& t, const char* fator) {
            auto& g = t.uGradeUnidades;
            for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
                ui::user::EditCell(g, l, grade_unidades::kFator, fator);
        };
        std::string visto;
        Abre<cadastro_grupo_apresentacao_produto>([&](cadastro_grupo_apresentacao_produto& t) {
            Consulta(t.utxtCodigoProduto, "P1");
            Consulta(t.utxtIdGrupoApresentacao, "1");
            ui::user::Click(t.ubtAdicionarUnidade);
            fatores(t, "12");
            DigitaESai(t.utxtIdGrupoApresentacao, grupo);
            const int antes = t.uGradeUnidades.DataRowCount();
            Aperta(t.ubtAdicionarUnidade);
            visto = t.utxt_NomeGrupoApresentacao.Text() + "|";
            if (t.uGradeUnidades.DataRowCount() == antes) {
                auto& g = t.uGradeUnidades;
                for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
                    visto += (l == g.RowBase() ? "" : ",") + g.CellText(l, grade_unidades::kSigla);
                return;
            }
            fatores(t, "6");
            ui::user::Click(t.ubSalvar);
            visto += Linhas(
                "SELECT g.nome_grupo_apresentacao, string_agg(u.fk_unidade || '=' || u.fator_conversao::float8, "
                "' ' ORDER BY u.fk_unidade) FROM tb_grupo_apresentacao_produto p JOIN tb_grupo_apresentacao g "
                "ON g.pk_grupo_apresentacao = p.fk_grupo_apresentacao LEFT JOIN tb_grupo_apresentacao_unidade u "
                "ON u.fk_grupo_apresentacao_produto = p.pk_grupo_apresentacao_produto WHERE p.fk_produto = 'P1' "
                "GROUP BY g.nome_grupo_apresentacao");
        });
        return visto;
    }

    // The sale's participants (stored with the sale) that hold the code.
    int participantes_ = 0;
    // What the species dialog and the FunRural summary handed back, and
    // what a purchase order's step left.
    std::string especie_, conta_, pedido_;
    // The buttons and keys the walk reached, in order.
    std::vector<std::string> alcancados_;
    std::unique_ptr<telas_movimento::TrocaTela> trocaDialogo_, trocaAnalise_;
};

// One row of the walk: the screen and the code box, the button or key that
// takes the code, and the walk itself. A code that names nothing (kNada) is
// refused with `recusa` and `guardado` reads "0" (no stored row holds it);
// a registered code typed over the one Enter found is used: `guardado`
// reads what was stored or handed back, `esperado`. `antes`: why the row
// cannot fail on the code without the lookup before use (nothing: it
// fails).
struct Passo {
    const char* tela;
    const char* caixa;
    const char* botao;
    std::function<void()> percorre;
    const char* recusa;  // none: a registered code, not refused
    std::function<std::string()> guardado;
    std::string esperado = "0";
    const char* antes = nullptr;
};

TEST_F(CodigosDigitadosTest, EachCodeTypedWithoutEnterIsLookedUpAtTheButtonThatTakesIt) {
    const auto sql = [this](std::string consulta) { return [this, consulta] { return Linhas(consulta); }; };
    // A purchase order's header box: an order stored at all took another
    // registration than the box shows.
    // The billing form's box holds a code of its column: a wider one is
    // refused as such, before any lookup.
    const auto pedido = [this, sql](const char* caixa, ui::TextBox movimento_pedido_mercadoria::*membro,
                                    std::string codigo, const char* recusa) {
        return Passo{"movimento_pedido_mercadoria", caixa, "F6",
                     [this, membro, codigo] { PedidoDeCompra(membro, codigo); }, recusa,
                     sql("SELECT count(*) FROM tb_pedido_compra")};
    };
    std::vector<Passo> passos = {
        {"frm_alteraFinanceiroReceber", "txt_valor (Portador)", "cmd_alteraTitulosNaGrade",
         [this] { MassaDeTitulos("Portador"); }, "Portador/Banco não localizado ou inativo no sistema!",
         sql("SELECT count(*) FROM duplicata_receber WHERE codigo_portador = 987654")},
        {"frm_alteraFinanceiroReceber", "txt_valor (Tipo Documento)", "cmd_alteraTitulosNaGrade",
         [this] { MassaDeTitulos("Tipo Documento"); }, "Tipo Documento não Localizado!",
         sql("SELECT count(*) FROM duplicata_receber WHERE tipo_de_documento = 987654")},
        {"frm_vincula_lacre", "txt_codigoFuncionario", "Carregar",
         [this] {
             Abre<frm_vincula_lacre>([this](frm_vincula_lacre& t) {
                 DigitaESai(t.txt_codigoFuncionario, kNada);
                 Aperta(t.Toolbar1, "Carregar");
                 ui::user::ClickCell(t.gradeLacre, t.gradeLacre.RowBase(), t.gradeLacre.ColumnIndex("Selecionar"));
                 Aperta(t.Toolbar1, "Salvar");
             });
         },
         "Funcionário não localizado ou inativo no sistema!", sql("SELECT count(*) FROM tb_lacre_funcionario WHERE fk_funcionario = 987654")},
        {"cadastro_comissao_grupo_participante", "utxtIdVendedor", "F2",
         [this] {
             Abre<cadastro_comissao_grupo_participante>([this](cadastro_comissao_grupo_participante& t) {
                 ui::user::Type(t.utxtNomeGrupoParticipante, "loja sul");
                 DigitaESai(t.utxtIdVendedor, kNada);
                 Tecla(t, ui::vbKeyF2, "F2");
             });
         },
         "Vendedor não localizado ou inativo no sistema!",
         sql("SELECT count(*) FROM tb_cadastro_comissao_grupo_participantes WHERE fk_vendedor_principal = 987654")},
        {"cadastro_comissao_definicao", "utxtIdParticipante", "ubtAdicionarDefinicao",
         [this] {
             Abre<cadastro_comissao_definicao>([this](cadastro_comissao_definicao& t) {
                 Consulta(t.utxtIdGrupoParticipante, "1");
                 DigitaESai(t.utxtIdParticipante, kNada);
                 t.utxtPercentualParticipacao.SetText("100");
                 Aperta(t.ubtAdicionarDefinicao);
                 Tecla(t, ui::vbKeyF2, "F2");
             });
         },
         "Vendedor não localizado ou inativo no sistema!", sql("SELECT count(*) FROM tb_cadastro_comissao_definicao WHERE fk_participante = 987654")},
        {"cadastro_comissao_definicao", "utxtIdGrupoParticipante", "ubtAdicionarDefinicao",
         [this] {
             Abre<cadastro_comissao_definicao>([this](cadastro_comissao_definicao& t) {
                 DigitaESai(t.utxtIdGrupoParticipante, kNada);
                 Consulta(t.utxtIdParticipante, "6");
                 t.utxtPercentualParticipacao.SetText("100");
                 Aperta(t.ubtAdicionarDefinicao);
                 Tecla(t, ui::vbKeyF2, "F2");
             });
         },
         CodigoComNome::kGrupoNaoLocalizado, sql("SELECT count(*) FROM tb_cadastro_comissao_definicao WHERE fk_grupo_participante = 987654")},
        // A group the "+" hands back is looked up as one typed: the grid
        // lists its own lines, and the save leaves those of the group Enter
        // found (it moved them to the group handed back).
        {"cadastro_comissao_definicao", "utxtIdGrupoParticipante (LOJA OESTE devolvido pelo + sobre 1)", "F2",
         [this] { pedido_ = GrupoDevolvidoNaDefinicao(); }, nullptr, [this] { return pedido_; },
         "LOJA CENTRO,6|LOJA CENTRO,7|LOJA OESTE,9"},
        {"Movimento_comissao_manutencao", "utxtIdParticipante", "ubtAdicionarDefinicao",
         [this] {
             Divisao(false, [this](Movimento_comissao_manutencao& t) {
                 DigitaESai(t.utxtIdParticipante, kNada);
                 t.utxtPercentualParticipacao.SetText("100");
                 Aperta(t.ubtAdicionarDefinicao);
             });
         },
         "Vendedor não localizado ou inativo no sistema!", sql("SELECT count(*) FROM tb_movimento_comissao_participante WHERE fk_participante = 987654")},
        {"Movimento_comissao_manutencao", "utxtIdGrupoParticipante", "F1",
         [this] {
             Divisao(true, [this](Movimento_comissao_manutencao& t) {
                 t.utxtPercComissao.SetText("2");
                 t.utxtValorTotal.SetText("400");
                 t.utxtValorComissao.SetText("8");
                 Consulta(t.utxtIdParticipante, "6");
                 t.utxtPercentualParticipacao.SetText("100");
                 Aperta(t.ubtAdicionarDefinicao);
                 DigitaESai(t.utxtIdGrupoParticipante, kNada);
                 t.utxtNomeProduto.SetText("ACERTO");
             });
         },
         CodigoComNome::kGrupoNaoLocalizado, sql("SELECT count(*) FROM tb_movimento_comissao WHERE fk_grupo_participante = 987654")},
        {"frm_participantesvenda", "txt_codtecnico", "cmd_inserir",
         [this] {
             auto venda = std::make_shared<cDPParticipantesVenda>();
             venda->DPFuncionario()->Codigo = 2;
             venda->DPEmpresa(empresa);
             telas->ExpectModal<frm_participantesvenda>("frm_participantesvenda", [this](frm_participantesvenda& t) {
                 DigitaESai(t.txt_codtecnico, kNada);
                 Aperta(t.cmd_inserir);
                 Tecla(t, ui::vbKeyF10, "F10");
             });
             cDisplayMovimentos().ParticipantesVenda(venda);
             for (const rt::Variant& p : *venda->colParticipantes())
                 if (p.AsObject<cDPParticipantesVenda>()->DPFuncionario()->Codigo == 987654) ++participantes_;
         },
         "Funcionário não localizado ou inativo no sistema!", [this] { return std::to_string(participantes_); }},
        {"cadastro_fornecedor", "txt_codigo_grupo", "ubSalvar",
         [this] {
             AbreUnica<cadastro_fornecedor>([this](cadastro_fornecedor& t) {
                 fornecedor_digitado::AteOBairro(t, "11222333000181", "acme ltda");
                 Consulta(t.txt_codigo_cidade, "10");
                 DigitaESai(t.txt_codigo_grupo, kNada);
                 Aperta(t.ubSalvar);
             });
         },
         kGrupoPessoa, sql("SELECT count(*) FROM fornecedor WHERE codigo_grupo = 987654")},
        {"cadastro_fornecedor", "txt_codigo_cidade", "ubSalvar",
         [this] {
             AbreUnica<cadastro_fornecedor>([this](cadastro_fornecedor& t) {
                 fornecedor_digitado::AteOBairro(t, "11444777000161", "beta ltda");
                 DigitaESai(t.txt_codigo_cidade, kNada);
                 Consulta(t.txt_codigo_grupo, "1");
                 Aperta(t.ubSalvar);
             });
         },
         kGrupoPessoa, sql("SELECT count(*) FROM fornecedor WHERE codigo_cidade = 987654")},
        {"cadastro_cliente_licenca_pf_produtos", "txt_codigoProduto", "cmd_adicionar",
         [this] {
             auto t = ui::New<cadastro_cliente_licenca_pf_produtos>();
             t->DPLicencaProdutoPF->DPCliente()->Codigo = 40000;
             t->DPLicencaProdutoPF->Licenca = "PF";
             t->Show(ui::Modality::Modeless);
             Consulta(t->txt_codigoProduto, "101");
             DigitaESai(t->txt_codigoProduto, kNada);
             Aperta(t->cmd_adicionar);
             t->Unload();
         },
         // The licence's product is the one the box shows: a row for it
         // stored the product an earlier lookup found.
         "Código não localizado no cadastro de produtos controlados PF!", sql("SELECT count(*) FROM tb_cliente_licenca_pf_produtos")},
        {"grupo_personalizado_cliente", "utxtIdTipoGrupoPersonalizado", "ubtAdicionarGPersonalizado",
         [this] {
             auto t = ui::New<grupo_personalizado_cliente>();
             t->lngIdCliente = 12;
             t->Show(ui::Modality::Modeless);
             Consulta(t->utxtIdTipoGrupoPersonalizado, "1");
             DigitaESai(t->utxtIdTipoGrupoPersonalizado, kNada);
             Aperta(t->ubtAdicionarGPersonalizado);
             Aperta(t->ubSalvar);
             t->Unload();
         },
         // The link stored joins the client to a group of the type typed.
         "Tipo Grupo Personalizado não Encontrado !", sql("SELECT count(*) FROM tb_grupo_personalizado_cliente")},
        // The type the "+" hands back is looked up as one typed: the list
        // offers its own groups (none), so "Adicionar" adds no group of the
        // type Enter found (it added NORTE under the type handed back).
        {"grupo_personalizado_cliente", "utxtIdTipoGrupoPersonalizado (CANAL devolvido pelo + sobre 1)",
         "ubtAdicionarGPersonalizado", [this] { pedido_ = TipoDevolvidoAoCliente(); }, "Grupo Personalizado invalido! ",
         [this] { return pedido_; }, ""},
        {"MovimentoMetaVendasVendedor", "utxtIdentificador", "ubSalvar",
         [this] {
             NovaCota<MovimentoMetaVendasVendedor>(ETipoCota::CotaVendedor, [this](MovimentoMetaVendasVendedor& e) {
                 DigitaESai(e.utxtIdentificador, kNada);
                 e.utxtPercentualMeta.SetText("10");
                 Aperta(e.ubSalvar);
             });
         },
         CodigoComNome::kVendedorNaoLocalizado, sql("SELECT count(*) FROM tb_movimento_meta_vendas_vendedor WHERE fk_vendedor = 987654")},
        {"movimentoMetaVendasPeriodo", "utxtIdentificador", "ubSalvar",
         [this] {
             NovaCota<movimentoMetaVendasPeriodo>(ETipoCota::CotaPeriodo, [this](movimentoMetaVendasPeriodo& e) {
                 Consulta(e.utxtIdentificador, "1");
                 DigitaESai(e.utxtIdentificador, kNada);
                 Aperta(e.ubSalvar);
                 // Refused, the box may have dropped the code: the next
                 // save stores no group either.
                 Aperta(e.ubSalvar);
             });
         },
         CodigoComNome::kGrupoApresentacaoNaoLocalizado,
         sql("SELECT count(*) FROM tb_movimento_meta_vendas_periodo_item "
             "WHERE coalesce(fk_cadastro, '') IN ('987654', '')")},
        {"cadastro_grupo_apresentacao_produto", "utxtIdGrupoApresentacao", "ubSalvar",
         [this] {
             Abre<cadastro_grupo_apresentacao_produto>([this](cadastro_grupo_apresentacao_produto& t) {
                 DigitaESai(t.utxtIdGrupoApresentacao, kNada);
                 Consulta(t.utxtCodigoProduto, "P1");
                 Aperta(t.ubSalvar);
             });
         },
         CodigoComNome::kGrupoApresentacaoNaoLocalizado, sql("SELECT count(*) FROM tb_grupo_apresentacao_produto WHERE fk_grupo_apresentacao = 987654")},
        // The units' "+" adds the units of the group the box names, beside
        // its own name, and keeps the ones listed (it read the key as typed:
        // for one of no group it said the group had no reference units).
        {"cadastro_grupo_apresentacao_produto", "utxtIdGrupoApresentacao (+)", "ubtAdicionarUnidade",
         [this] { pedido_ = GrupoDigitadoAntesDoMais(kNada); }, CodigoComNome::kGrupoApresentacaoNaoLocalizado,
         [this] { return pedido_; }, "|CX"},
        {"cadastro_grupo_apresentacao_produto", "utxtIdGrupoApresentacao (2 sobre 1, +)", "ubtAdicionarUnidade",
         [this] { pedido_ = GrupoDigitadoAntesDoMais("2"); }, nullptr, [this] { return pedido_; },
         "FARDOS|FARDOS,1=6 2=6"},
        // The group "Novo" hands back is looked up as one typed, with the
        // product's place in it: the units listed for the group Enter found
        // go (the save stored them in the group handed back).
        {"cadastro_grupo_apresentacao_produto", "utxtIdGrupoApresentacao (PALETES devolvido pelo Novo sobre 1)",
         "ubSalvar", [this] { pedido_ = GrupoDevolvidoPeloNovo(); }, nullptr, [this] { return pedido_; },
         "PALETES,1=6"},
        {"movimento_consumo", "txt_codigoProduto", "cmd_lancar",
         [this] {
             auto t = ui::New<movimento_consumo>();
             t->bolInserir = true;
             t->Show(ui::Modality::Modeless);
             DigitaESai(t->txt_codigoProduto, kNada);
             t->txt_quantidade.SetText("1");
             Aperta(t->cmd_lancar);
             t->Unload();
         },
         "Produto Código: 987654 não localizado como Consumo!", sql("SELECT count(*) FROM tb_item_movimentacaoconsumo WHERE fk_produto = '987654'")},
        {"frm_cadastro_bem_imobilizado", "utxtCodigoConta", "F6",
         [this] {
             Abre<frm_cadastro_bem_imobilizado>([this](frm_cadastro_bem_imobilizado& t) {
                 ui::user::PressKey(t, ui::vbKeyF2);
                 Consulta(t.utxtCodigoProduto, "000123");
                 ui::user::Type(t.utxtDescricao, "cadeira diretoria");
                 DigitaESai(t.utxtCodigoConta, kNada);
                 Tecla(t, ui::vbKeyF6, "F6");
             });
         },
         "Código da Conta não cadastrada!", sql("SELECT count(*) FROM tb_bem_imobilizado WHERE conta_contabil = '987654'")},
        {"frm_cadastro_bem_imobilizado", "utxtCodigoBemPrincipal", "F6",
         [this] {
             Abre<frm_cadastro_bem_imobilizado>([this](frm_cadastro_bem_imobilizado& t) {
                 ui::user::PressKey(t, ui::vbKeyF2);
                 ui::user::ChooseItem(t.ucbTipoMercadoria, "Componente");
                 Consulta(t.utxtCodigoProduto, "000123");
                 ui::user::Type(t.utxtDescricao, "braco da cadeira");
                 DigitaESai(t.utxtCodigoBemPrincipal, kNada);
                 Consulta(t.utxtCodigoConta, "11");
                 Tecla(t, ui::vbKeyF6, "F6");
             });
         },
         "Código do Bem Principal não cadastrado!", sql("SELECT count(*) FROM tb_bem_imobilizado WHERE fk_bem_principal = 987654")},
        {"cadastro_linha_produto", "txt_codigo_grupo", "Salvar",
         [this] {
             Abre<cadastro_linha_produto>([this](cadastro_linha_produto& t) {
                 ui::user::Type(t.txt_descricao, "sucos");
                 DigitaESai(t.txt_codigo_grupo, kNada);
                 Aperta(t.Toolbar1, "Salvar");
             });
         },
         "Grupo de produto não localizado ou inativo no sistema!", sql("SELECT count(*) FROM tb_cad_linha_produto WHERE fk_grupo = '987654'")},
        {"cadastro_grupo_personalizado", "utxtIdentificador", "F1",
         [this] {
             Abre<cadastro_grupo_personalizado>([this](cadastro_grupo_personalizado& t) {
                 Consulta(t.utxtIdentificador, "1");
                 DigitaESai(t.utxtIdentificador, kNada);
                 Tecla(t, ui::vbKeyF1, "F1");
             });
         },
         "Tipo de Grupo Personalizado não Encontrado !", sql("SELECT count(*) FROM tb_grupo_personalizado WHERE fk_grupo_personalizado_tipo = 987654")},
        // "Adicionar" puts a group in the grid of the type the box names.
        {"cadastro_grupo_personalizado", "utxtIdentificador", "ubtAdicionarGPersonalizado",
         [this] { pedido_ = GrupoAdicionado(kNada, 1); }, "Tipo de Grupo Personalizado não Encontrado !",
         [this] { return pedido_; }},
        // A type the grid does not list has its groups listed first (none):
        // the second "Adicionar" adds the group, which F1 stores under it.
        {"cadastro_grupo_personalizado", "utxtIdentificador (2 sobre 1)", "ubtAdicionarGPersonalizado",
         [this] { pedido_ = GrupoAdicionado("2", 2); }, nullptr, [this] { return pedido_; }, "|0 [1,NORTE|2,LESTE]"},
        pedido("txt_codigo_fornecedor", &movimento_pedido_mercadoria::txt_codigo_fornecedor, kNada, "Fornecedor não informado!"),
        pedido("txt_codigo_comprador", &movimento_pedido_mercadoria::txt_codigo_comprador, kNada, "Funcionário não localizado ou inativo no sistema!"),
        pedido("txt_codigo_forma", &movimento_pedido_mercadoria::txt_codigo_forma, "9876",
               "Forma de faturamento não localizado ou inativo no sistema!"),
        pedido("txt_codigo_transportadora", &movimento_pedido_mercadoria::txt_codigo_transportadora, kNada, "Transportadora não localizado ou inativa no sistema!"),
        // The item dialog reads the order as the boxes show it (the
        // supplier's state fills the item's taxes).
        {"movimento_pedido_mercadoria", "txt_codigo_fornecedor (42 sobre 41)", "cmd_produtosdireto",
         [this] {
             pedido_ = DialogoDoPedido(&movimento_pedido_mercadoria::txt_codigo_fornecedor, "42",
                                       [](cDPMovimentacao& m) {
                                           auto f = m.PedidoCompra()->DPFornecedor();
                                           return std::to_string(f->Codigo) + "," + f->DPPessoa()->RazaoSocial;
                                       });
         },
         nullptr, [this] { return pedido_; }, "42,OMEGA TINTAS"},
        {"movimento_pedido_mercadoria", "txt_codigo_comprador (6 sobre 2)", "cmd_produtosdireto",
         [this] {
             pedido_ = DialogoDoPedido(&movimento_pedido_mercadoria::txt_codigo_comprador, "6",
                                       [](cDPMovimentacao& m) {
                                           auto f = m.DPFuncionario();
                                           return std::to_string(f->Codigo) + "," + f->DPPessoa()->RazaoSocial;
                                       });
         },
         nullptr, [this] { return pedido_; }, "6,BRUNO LIMA"},
        {"movimento_pedido_mercadoria", "txt_codigo_forma (3 sobre 2)", "cmd_produtosdireto",
         [this] {
             pedido_ = DialogoDoPedido(&movimento_pedido_mercadoria::txt_codigo_forma, "3", [](cDPMovimentacao& m) {
                 auto f = m.DPFormaFaturamento();
                 return std::to_string(f->Codigo) + "," + f->Descricao;
             });
         },
         nullptr, [this] { return pedido_; }, "3,COMPRA A VISTA"},
        // A carrier typed is never replaced by the item's (it became 0 at
        // the first product, and the order was stored with none).
        {"movimento_pedido_mercadoria", "txt_codigo_transportadora (8, sem Enter)", "cmd_produtosdireto",
         [this] { pedido_ = TransportadoraDigitada(); }, nullptr, [this] { return pedido_; }, "8,LENTO NORTE 8"},
        {"movimento_pedido_mercadoria", "txt_codigo_transportadora (8 antes de Reutilizar)", "cmd_reutilizar",
         [this] { pedido_ = TransportadoraAntesDeReutilizar(); }, nullptr, [this] { return pedido_; },
         "8 0|8"},
        // Leaving the departure date computes the delivery date from the
        // lead time of the supplier the box shows; one that names nothing
        // is none, without a word (0 in the box), and has no lead time.
        {"movimento_pedido_mercadoria", "txt_codigo_fornecedor (data de entrega)", "msk_datasaida",
         [this] { pedido_ = EntregaDoPedido(kNada); }, nullptr, [this] { return pedido_; }, "0 10/03/2025"},
        {"movimento_pedido_mercadoria", "txt_codigo_fornecedor (42 sobre 41, data de entrega)", "msk_datasaida",
         [this] { pedido_ = EntregaDoPedido("42"); }, nullptr, [this] { return pedido_; }, "42 15/03/2025"},
        // The billing form's "+" adds the account the box shows (it added
        // the one the last Enter found, an unknown one without a word).
        {"cadastro_faturamento", "utxtContaContabil", "bAdicionarConta",
         [this] { pedido_ = ContasDaForma(kNada); }, "Registro não encontrado", [this] { return pedido_; }, "[] []"},
        {"cadastro_faturamento", "utxtContaContabil (2101001 sobre 1320001)", "bAdicionarConta",
         [this] { pedido_ = ContasDaForma("2101001"); }, nullptr, [this] { return pedido_; },
         "[2101001,FORNECEDOR ANTIGO] [2101001]"},
        {"cadastro_faturamento", "utxtContaContabil (2101001 sem Enter)", "bAdicionarConta",
         [this] { pedido_ = ContasDaForma("2101001", false); }, nullptr, [this] { return pedido_; },
         "[2101001,FORNECEDOR ANTIGO] [2101001]"},
        // The client's links go to the client the grid lists: another one
        // typed is looked up and its links listed, "Adicionar" and
        // "Salvar" going no further (they stored the links under the client
        // the last Enter found).
        {"grupo_personalizado_cliente", "utxtIdCliente (Adicionar)", "ubtAdicionarGPersonalizado",
         [this] { pedido_ = VinculosDoCliente(kNada, false, 1); }, "Cliente não localizado ou inativo no sistema!",
         [this] { return pedido_; }, "CLIENTE DOZE|"},
        {"grupo_personalizado_cliente", "utxtIdCliente (Salvar)", "ubSalvar",
         [this] { pedido_ = VinculosDoCliente(kNada, true, 0); }, "Cliente não localizado ou inativo no sistema!",
         [this] { return pedido_; }, "CLIENTE DOZE|"},
        {"grupo_personalizado_cliente", "utxtIdCliente (13 sobre 12, Adicionar)", "ubtAdicionarGPersonalizado",
         [this] { pedido_ = VinculosDoCliente("13", false, 2); }, nullptr, [this] { return pedido_; },
         "CLIENTE TREZE|10,13"},
        {"grupo_personalizado_cliente", "utxtIdCliente (13 sem Enter)", "ubtAdicionarGPersonalizado",
         [this] { pedido_ = VinculosDoCliente("13", false, 1, 0); }, nullptr, [this] { return pedido_; },
         "CLIENTE TREZE|10,13"},
        {"grupo_personalizado_cliente", "utxtIdCliente (13 sobre 12, Salvar)", "ubSalvar",
         [this] { pedido_ = VinculosDoCliente("13", true, 0); }, nullptr, [this] { return pedido_; },
         "CLIENTE TREZE|"},
        {"grupo_personalizado_cliente", "utxtIdCliente (13 sobre 12, Delete)", "Delete",
         [this] { pedido_ = ApagaVinculo(); }, nullptr, [this] { return pedido_; }, "",
         "the key always deleted the link of the row shown"},
        // A save never moves a type's stored groups to another type; new
        // groups of a type without any go to the type the box names.
        {"cadastro_grupo_personalizado", "utxtIdentificador (2 sobre 1)", "F1",
         [this] { pedido_ = GruposDoTipo("1", "2"); }, "Campo do Tipo Grupo Personalizado Invalido!",
         [this] { return pedido_; }, "1,NORTE"},
        {"cadastro_grupo_personalizado", "utxtIdentificador (2 sobre 3, grupos novos)", "F1",
         [this] { pedido_ = GruposDoTipo("3", "2"); }, nullptr, [this] { return pedido_; }, "1,NORTE|2,LESTE",
         "the type typed was looked up and took the new groups already"},
        {"cadastro_empresa", "txt_cod_cidade", "F6",
         [this] {
             AbreUnica<cadastro_empresa>([this](cadastro_empresa& t) {
                 ui::user::PressKey(t, ui::vbKeyF2);
                 ui::user::Type(t.txt_nome, "nova loja ltda");
                 ui::user::Type(t.txtlogradouro, "rua nova");
                 ui::user::Type(t.txtnumero, "99");
                 ui::user::Type(t.txt_bairro, "centro");
                 DigitaESai(t.txt_cod_cidade, kNada);
                 t.msk_cgc.SetText("11444777000161");
                 t.txt_inscricao_estadual.SetText("110042490114");
                 t.txt_insc_municipal.SetText("77");
                 t.txt_insc_junta.SetText("88");
                 Tecla(t, ui::vbKeyF6, "F6");
             });
         },
         kGrupoPessoa, sql("SELECT count(*) FROM empresas WHERE cod_cidade = 987654")},
        // The species row hands its carrier back to the closing, which books
        // it in the general cash book with the name handed back.
        {"frm_edi_fechamento_caixa_conciliado", "utxtCodigoPortador", "F1",
         [this] { especie_ = Especie(kNada); }, "Cadastro não encontrado!", [this] { return especie_; }, "nada"},
        {"frm_edi_fechamento_caixa_conciliado", "utxtCodigoPortador (6 sobre 5)", "F1",
         [this] { especie_ = Especie("6"); }, nullptr, [this] { return especie_; }, "6,BANCO NORTE"},
        {"frm_resumo_funrural", "utxtCodigoContaContabil", "F1", [this] { conta_ = FunRural(kNada); },
         "Cadastro não encontrado!", [this] { return conta_; }, "nada"},
        {"frm_resumo_funrural", "utxtCodigoContaContabil (101 sobre 11)", "F1", [this] { conta_ = FunRural("101"); },
         nullptr, [this] { return conta_; }, "101",
         "the code typed was handed back as typed; the account holds no name"},
        {"cadastro_layout_importacao_rastreabilidade", "utxtCodigoFornecedor", "F2",
         [this] { LayoutRastreabilidade(kNada); }, "Fornecedor inválido!",
         sql("SELECT count(*) FROM tb_layout_importacao_rastreabilidade WHERE fk_fornecedor = 987654")},
        {"cadastro_layout_importacao_rastreabilidade", "utxtCodigoFornecedor (42 sobre 41)", "F2",
         [this] { LayoutRastreabilidade("42"); }, nullptr,
         sql("SELECT l.fk_fornecedor, f.razao_social FROM tb_layout_importacao_rastreabilidade l "
             "JOIN fornecedor f ON f.codigo = l.fk_fornecedor"),
         "42,OMEGA TINTAS", "the code typed was stored as typed; the layout stores no name"},
        // The card terminal stores the acquirer the box shows, beside its
        // own name (it stored any code typed, beside the name an earlier
        // lookup left).
        {"cadastro_pos", "txtcodigocredenciadora", "Salvar", [this] { pedido_ = CredenciadoraDoTerminal(kNada); },
         "Credenciadora não localizada!", [this] { return pedido_; }, "nenhuma,"},
        {"cadastro_pos", "txtcodigocredenciadora (2 sobre 1)", "Salvar",
         [this] { pedido_ = CredenciadoraDoTerminal("2"); }, nullptr, [this] { return pedido_; },
         "2,CIELO PAGAMENTOS"},
        // The stock address's balance moves at the address the box shows
        // (an insert at one that names nothing created a balance there).
        {"frm_insercao_endereco_estoque", "utxtCodigoEnderecoEstoque (inserir)", "ubConfirmar",
         [this] { pedido_ = SaldoNoEndereco(kNada, false); }, "O Endereço de Estoque deve ser informado!",
         [this] { return pedido_; }, "1,DEPOSITO A,4.000|2,DEPOSITO B,5.000"},
        {"frm_insercao_endereco_estoque", "utxtCodigoEnderecoEstoque (retirar)", "ubConfirmar",
         [this] { pedido_ = SaldoNoEndereco(kNada, true); }, "O Endereço de Estoque deve ser informado!",
         [this] { return pedido_; }, "1,DEPOSITO A,4.000|2,DEPOSITO B,5.000"},
        {"frm_insercao_endereco_estoque", "utxtCodigoEnderecoEstoque (2 sobre 1, inserir)", "ubConfirmar",
         [this] { pedido_ = SaldoNoEndereco("2", false); }, nullptr, [this] { return pedido_; },
         "1,DEPOSITO A,4.000|2,DEPOSITO B,6.000",
         "the code typed took the balance as typed; the balance stores no name"},
        // The species transfer's carriers as the boxes show them: the
        // search opens the picker for the origin the box names (it opened
        // for a code of no carrier, beside the name the last Enter found),
        // the transfer refuses a destination that names none as Enter does
        // (the code stayed, beside the name the last Enter found).
        {"frm_trans_especies_caixa", "utxtCodigoPortadorOrigem", "ubPesquisar",
         [this] {
             pedido_ = TransferenciaDeEspecies(&frm_trans_especies_caixa::utxtCodigoPortadorOrigem, kNada, false);
         },
         "Cadastro não encontrado!", [this] { return pedido_; }, "0, 5,CAIXA LOJA"},
        {"frm_trans_especies_caixa", "utxtCodigoPortadorOrigem (6 sobre 5)", "ubPesquisar",
         [this] {
             pedido_ = TransferenciaDeEspecies(&frm_trans_especies_caixa::utxtCodigoPortadorOrigem, "6", false, true);
         },
         nullptr, [this] { return pedido_; }, "6,BANCO NORTE 5,CAIXA LOJA"},
        {"frm_trans_especies_caixa", "utxtCodigoPortadorDestino", "ubTransferir",
         [this] {
             pedido_ = TransferenciaDeEspecies(&frm_trans_especies_caixa::utxtCodigoPortadorDestino, kNada, true);
         },
         "Cadastro não encontrado!", [this] { return pedido_; }, "0, 5,CAIXA LOJA"},
    };
    // The purchase order's product steps read the header as its boxes
    // stand, each refusal the box's own (an unknown supplier is none: 0 in
    // the box, then the order's check); nothing is added.
    const struct {
        const char* caixa;
        ui::TextBox movimento_pedido_mercadoria::*membro;
        const char* codigo;
        const char* recusa;
    } cabecalho[] = {
        {"txt_codigo_fornecedor", &movimento_pedido_mercadoria::txt_codigo_fornecedor, kNada,
         "Fornecedor não informado!"},
        {"txt_codigo_comprador", &movimento_pedido_mercadoria::txt_codigo_comprador, kNada,
         "Funcionário não localizado ou inativo no sistema!"},
        {"txt_codigo_forma", &movimento_pedido_mercadoria::txt_codigo_forma, "9876",
         "Forma de faturamento não localizado ou inativo no sistema!"},
        {"txt_codigo_transportadora", &movimento_pedido_mercadoria::txt_codigo_transportadora, kNada,
         "Transportadora não localizado ou inativa no sistema!"},
    };
    for (const auto& c : cabecalho) {
        const auto membro = c.membro;
        const std::string codigo = c.codigo;
        for (const bool analise : {false, true})
            passos.push_back({"movimento_pedido_mercadoria", c.caixa,
                              analise ? "cmd_adicionaprodutos" : "cmd_produtosdireto",
                              [this, membro, codigo, analise] { pedido_ = PassoDeProduto(membro, codigo, analise); },
                              c.recusa, [this] { return pedido_; }, ""});
        // The grid menu's analysis of the order's item P1.
        passos.push_back({"movimento_pedido_mercadoria", c.caixa, "Analisa Produto",
                          [this, membro, codigo] { pedido_ = AnalisaProduto(membro, codigo); }, c.recusa,
                          [this] { return pedido_; }, "P1"});
    }
    auto respostas = std::make_shared<SempreAdiante>();
    dlg::ScopedService adiante(respostas);
    for (const Passo& p : passos) {
        SCOPED_TRACE(std::string(p.tela) + " " + p.caixa + " → " + p.botao);
        respostas->mensagens.clear();
        alcancados_.clear();
        p.percorre();
        std::string vistas;
        for (const auto& m : respostas->mensagens) vistas += " [" + m + "]";
        std::string alcancados;
        for (const auto& a : alcancados_) alcancados += " " + a;
        const auto viu = [](const std::vector<std::string>& lista, const std::string& item) {
            return std::find(lista.begin(), lista.end(), item) != lista.end();
        };
        EXPECT_TRUE(viu(alcancados_, p.botao))
            << p.botao << " não foi alcançado; alcançados:" << alcancados << "; mensagens:" << vistas;
        if (p.recusa)
            EXPECT_TRUE(viu(respostas->mensagens, p.recusa))
                << "a recusa \"" << p.recusa << "\" não foi mostrada; mensagens:" << vistas;
        EXPECT_EQ(p.guardado(), p.esperado) << "mensagens:" << vistas;
    }
}

}  // namespace
