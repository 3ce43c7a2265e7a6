// The registration screens as real windows (Qt, offscreen): one picture
// of each in the build folder's screenshots/
#ifdef FENROW_COM_QT
#include <mappers/testing/MapeadoresTest.h>

#include <screens/registration/produtos/Cadastro_grupo.h>
#include <screens/registration/empresa/cadastro_empresa.h>
#include <screens/registration/pessoas/cadastro_grupo_cliente.h>
#include <screens/registration/clientes/cadastro_grupo_personalizado.h>
#include <screens/registration/clientes/cadastro_grupo_personalizado_tipo.h>
#include <screens/registration/clientes/grupo_personalizado_cliente.h>
#include <screens/registration/estoque/cadastro_endereco_estoque.h>
#include <screens/registration/cadastros/cadastro_faixaPeriodoInadimplencia.h>
#include <screens/registration/cadastros/cadastro_lacre.h>
#include <screens/registration/tributacao/cadastro_ncm.h>
#include <screens/registration/pessoas/cadastro_pais.h>
#include <screens/registration/produtos/cadastro_cliente_licenca_pf_produtos.h>
#include <screens/registration/comissoes/cadastro_comissao_definicao.h>
#include <screens/registration/comissoes/cadastro_comissao_funcao_participante.h>
#include <screens/registration/comissoes/cadastro_comissao_grupo_participante.h>
#include <screens/registration/produtos/cadastro_layout_importacao_rastreabilidade.h>
#include <domain/cadastros/cDPLicencaProdutoPF.h>
#include <screens/registration/pessoas/frm_cadastro_rapido_pessoa.h>
#include <screens/registration/tributacao/cadastro_tipo_servico.h>
#include <screens/registration/consultas/consulta_ncm.h>
#include <screens/registration/consultas/consulta_tipo_servico.h>
#include <screens/registration/consultas/consulta_ListaPreco.h>
#include <screens/registration/consultas/consulta_cliente.h>
#include <screens/registration/consultas/consulta_cnae.h>
#include <screens/registration/consultas/consulta_configuracao_bal.h>
#include <screens/registration/consultas/consulta_credenciadora.h>
#include <screens/registration/consultas/consulta_empresa.h>
#include <screens/registration/consultas/consulta_faturamento.h>
#include <screens/registration/consultas/consulta_grupo.h>
#include <screens/registration/consultas/consulta_marca.h>
#include <screens/registration/consultas/consulta_produtos.h>
#include <screens/registration/frame/Senha.h>
#include <screens/registration/frame/frm_help.h>
#include <domain/empresa/cDPEmpresas.h>

#include <screens/registration/cadastros/frm_cadastro_bem_imobilizado.h>
#include <screens/registration/tributacao/frm_cadastro_cnae.h>
#include <screens/registration/produtos/frm_cadastro_marca.h>
#include <screens/registration/produtos/frm_cadastro_configuracao_balanca.h>
#include <screens/registration/configuracao/frm_cadastro_configuracao_docfiscal.h>
#include <screens/registration/faturamento/cadastro_faturamento.h>
#include <screens/registration/tributacao/cadastro_propriedade_tributacao.h>
#include <controllers/cadastros/cIDriverBalanca.h>
#include <com/Registry.h>
#include <screens/registration/cadastros/frm_cadastro_credenciadora.h>
#include <screens/registration/cadastros/frm_cadastro_gerenciador_tef.h>
#include <screens/registration/cadastros/frm_vincula_lacre.h>
#include <screens/registration/produtos/frm_cadastro_inativo.h>
#include <screens/registration/configuracao/frm_parametros1.h>
#include <screens/registration/produtos/cadastro_desconto_progressivo_produto.h>
#include <screens/registration/produtos/cadastro_desconto_progressivo_valor.h>
#include <screens/registration/consultas/consulta_desconto_progressivo_produto.h>
#include <domain/produtos/cDPDescontoProgressivoProduto.h>
#include <screens/registration/produtos/cadastro_grupo_apresentacao.h>
#include <screens/registration/produtos/cadastro_grupo_apresentacao_produto.h>
#include <screens/registration/produtos/cadastro_linha_produto.h>
#include <screens/registration/cadastros/cadastro_pos.h>
#include <screens/registration/metas/mov_meta_vendas_vinculo_produto.h>

#include <dlg/Dialogs.h>
#include <ui/Form.h>
#include <ui/Input.h>
#include <ui/Keys.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// Opens the registration screens as Qt windows over seeded rows and saves a picture of each, while
// a few tests measure the widgets instead. A test shares the company the screens work for, writes
// the rows they load, and passes each screen to Fotografa, which creates it, shows it, saves the
// image and unloads it. Database rows and shared properties carry over from one screen to the next
// within a test, so the order of the seeding blocks and pictures matters. The picture platform is
// declared ahead of the forms it serves and so outlives them.
class FigurasTelasCadastroTest : public MapeadoresTest {
protected:
    // Store 3 logged, as the password screen loads it.
    void LogaLoja() {
        // The store is shared twice, as an object under "5" and as a plain number under
        // EmpresaLogada. The two entries are independent, so both must name the same store.
        auto empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        prps.CompartilharObj("5", empresa);
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{3});
    }
};

// The two callbacks differ in timing. antes gets the form created but not yet shown, for fields
// that the screen reads while loading, such as a record's code. prepara gets the form already
// open, for typing, clicking and filling grids. Passing {} for prepara leaves it out when only
// antes is wanted.
template <class Tela>
void Fotografa(uiqt::test::PicturePlatform& telas, const char* arquivo, const std::function<void(Tela&)>& prepara = {},
               const std::function<void(Tela&)>& antes = {}) {
    // Without the variable the pictures go to a screenshots folder under the current directory.
    const char* raiz = std::getenv("PROJECT_BINARY_DIR");
    const auto pasta = std::filesystem::path(raiz ? raiz : ".") / "screenshots";
    // Does nothing when the folder is already there, so each picture can call it without a check.
    std::filesystem::create_directories(pasta);
    auto tela = ui::New<Tela>();
    // An empty std::function throws when called, hence the test before each callback.
    if (antes) antes(*tela);
    tela->Show(ui::Modality::Modeless);
    if (prepara) prepara(*tela);
    // Lets Qt handle the pending layout and paint events, so that the picture shows the screen
    // after prepara's changes and not halfway through them.
    telas.ProcessEvents();
    // An expectation and not an assertion: if saving fails, the form is still unloaded below and
    // the next screens are still pictured. The file name in the message tells which one failed.
    EXPECT_TRUE(uiqt::SaveFormPicture(*tela, pasta / arquivo)) << arquivo;
    tela->Unload();
    // Lets the window finish closing before the next screen is created.
    telas.ProcessEvents();
}

// The first ten screens are pictured without any rows written by this test. The later ones depend
// on the blocks between them: products and units first, then discounts, the user's right and the
// overdue bands, each written before the screen that reads it is created.
TEST_F(FigurasTelasCadastroTest, EachScreenIsPicturedAsARealWindow) {
    uiqt::test::PicturePlatform telas;
    Fotografa<frm_cadastro_cnae>(telas, "frm_cadastro_cnae.png");
    Fotografa<frm_cadastro_credenciadora>(telas, "frm_cadastro_credenciadora.png");
    Fotografa<frm_cadastro_gerenciador_tef>(telas, "frm_cadastro_gerenciador_tef.png");
    Fotografa<cadastro_lacre>(telas, "cadastro_lacre.png");
    Fotografa<cadastro_ncm>(telas, "cadastro_ncm.png");
    Fotografa<cadastro_tipo_servico>(telas, "cadastro_tipo_servico.png");
    Fotografa<consulta_ncm>(telas, "consulta_ncm.png");
    Fotografa<frm_vincula_lacre>(telas, "frm_vincula_lacre.png");
    Fotografa<cadastro_pais>(telas, "cadastro_pais.png");
    Fotografa<frm_cadastro_rapido_pessoa>(telas, "frm_cadastro_rapido_pessoa.png");

    // The products with their unit, as every registered product has one.
    Db().Exec("DELETE FROM produto; DELETE FROM estoque; DELETE FROM grupo; DELETE FROM dados_impressora; "
              "DELETE FROM cadastro_unidades; "
              "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'UNIDADE', 'UN'); "
              "INSERT INTO dados_impressora (fk_empresa, decimal_estoque, integracao_ecommerce) VALUES (3, 3, 1); "
              "INSERT INTO grupo (codigo, nome, empresa) VALUES ('G1', 'MERCEARIA', 3); "
              "INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, marca, inativo, codigo_unidade, "
              "unidade) VALUES ('01', 1, 'ARROZ TIPO 1 5KG', 'G1', 'TIO', 0, 1, 'UN'), "
              "('02', 2, 'FEIJAO CARIOCA 1KG', 'G1', 'KI', 1, 1, 'UN'); "
              "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('01', 3, 5), ('02', 3, 0)");
    // The stock, group and settings rows above belong to company 3, so the company shared here
    // must carry the same code for the screens to find them.
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 3;
    prps.CompartilharObj("5", empresa);
    // Enter starts the search for the typed "A", which both descriptions contain, ARROZ TIPO 1 5KG
    // and FEIJAO CARIOCA 1KG. One product is active and the other inactive, and both must be
    // listed.
    Fotografa<frm_cadastro_inativo>(telas, "frm_cadastro_inativo.png", [](frm_cadastro_inativo& t) {
        ui::user::Type(t.txt_condicao, "A");
        ui::user::PressKey(t, ui::vbKeyReturn);
        // The row count is settled first because the loop below reads two rows. A failure here
        // leaves only this callback; the picture is still taken.
        ASSERT_EQ(t.grdOutlook.DataRowCount(), 2);
        for (int l = t.grdOutlook.RowBase(); l < t.grdOutlook.RowBase() + 2; ++l)
            EXPECT_EQ(t.grdOutlook.CellText(l, "UN"), "UN");
    });
    Fotografa<cadastro_endereco_estoque>(telas, "cadastro_endereco_estoque.png");
    Fotografa<frm_cadastro_bem_imobilizado>(telas, "frm_cadastro_bem_imobilizado.png");

    // Unit 1 is written again so that the products' codigo_unidade and the discounts' fk_unidade
    // have a row to meet. Each discount table gets two steps: sales of 500 and 1000 at 3 and 5 per
    // cent, and 10 and 50 units of product 01 at 2 and 4.5 per cent.
    Db().Exec("DELETE FROM cadastro_unidades; UPDATE produto SET codigo_unidade = 1; "
              "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'UNIDADE', 'UN'); "
              "TRUNCATE tb_desconto_progressivo_produto, tb_desconto_progressivo_valor; "
              "INSERT INTO tb_desconto_progressivo_valor (fk_empresa, valor, percentual_desconto, "
              "percentual_apresentacao) VALUES (3, 500, 3, 1), (3, 1000, 5, 2); "
              "INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, "
              "fator_conversao, quantidade, percentual_desconto, percentual_apresentacao) VALUES "
              "(3, '01', 1, false, 1, 10, 2, 1), (3, '01', 1, false, 1, 50, 4.5, 2)");
    Fotografa<cadastro_desconto_progressivo_valor>(telas, "cadastro_desconto_progressivo_valor.png");
    Fotografa<consulta_desconto_progressivo_produto>(
        telas, "consulta_desconto_progressivo_produto.png", [](consulta_desconto_progressivo_produto& t) {
            ui::user::Type(t.utxtCondicao, "A");
            ui::user::Click(t.ubPesquisar);
        });
    // This screen is given its product as an object and not by a search, so the object is built
    // and assigned before Show. Product "01" and unit 1 are the pair that the two seeded quantity
    // steps belong to.
    Fotografa<cadastro_desconto_progressivo_produto>(
        telas, "cadastro_desconto_progressivo_produto.png", {}, [](cadastro_desconto_progressivo_produto& t) {
            auto d = std::make_shared<cDPDescontoProgressivoProduto>();
            d->DPProduto()->Codigo = "01";
            d->DPProduto()->Descricao = "ARROZ TIPO 1 5KG";
            d->DPProduto()->DPUnidade()->Codigo = 1;
            d->DPProduto()->DPUnidade()->Unidade = "UN";
            t.dpDescontoProgressivoProduto = d;
        });
    // The brand screen asks for the user's right when it comes up.
    prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{3});
    // The right is a row of the menu table for company 3, the one just shared as logged, under the
    // screen's menu name. The table is emptied first, so this is the only right there is.
    Db().Exec("DELETE FROM menu; INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (3, 5, "
              "'Cadastro de Marca', 1)");
    Fotografa<frm_cadastro_marca>(telas, "frm_cadastro_marca.png");
    // TelaSenha already exists once the form is created, so the title can be given before Show, in
    // time for the opening display.
    Fotografa<Senha>(telas, "Senha.png", {},
                     [](Senha& s) { s.TelaSenha->Titulo = "Senha Para Alteração de Parâmetros"; });
    Db().Exec("TRUNCATE tb_cadastro_faixa_periodo; INSERT INTO tb_cadastro_faixa_periodo (pk_cadastro_faixa_periodo, "
              "descricao_faixa, qtde_dias_inicial, qtde_faixas, qtde_dias_faixa) VALUES (1, 'MENSAL', 1, 4, 30)");
    Fotografa<cadastro_faixaPeriodoInadimplencia>(telas, "cadastro_faixaPeriodoInadimplencia.png");
}

// The title bar, the main group and the button panel of the small screens
// reach the window's right edge: the window is a margin wider than the
// form's widest control, and a bar stopping at the form's width left a
// strip of the window's colour at its end.
TEST_F(FigurasTelasCadastroTest, TheTitleBarAndTheButtonPanelSpanTheWindow) {
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 3;
    prps.CompartilharObj("5", empresa);
    uiqt::test::PicturePlatform telas;
    // Takes a form that is created but not shown, because a widget's final geometry is known only
    // after Show and the pending layout events. Any field the screen needs while loading must be
    // set before the call.
    auto ateABorda = [&](ui::Form& tela, std::initializer_list<const ui::Control*> barras) {
        tela.Show(ui::Modality::Modeless);
        telas.ProcessEvents();
        const QWidget* janela = uiqt::WindowOf(tela);
        // Ends only this lambda, as assertions do inside a function; the test goes on with the
        // next form.
        ASSERT_NE(janela, nullptr);
        // QRect::right() is the last column inside the rectangle, hence the 1 added: a bar from 0
        // with width 400 has right() 399 and meets the edge of a window 400 wide. The geometry is
        // relative to the bar's parent, so the comparison holds for a bar whose parent starts at
        // the window's left edge.
        for (const ui::Control* barra : barras)
            EXPECT_EQ(uiqt::WidgetOf(*barra)->geometry().right() + 1, janela->width())
                << tela.FormName() << ", " << barra->Name();
        tela.Unload();
        telas.ProcessEvents();
    };
    auto pais = ui::New<cadastro_pais>();
    ateABorda(*pais, {&pais->fraCabecalho, &pais->fraPrincipal, &pais->ugbPainel});
    auto senha = ui::New<Senha>();
    // Set here because ateABorda shows the form, and the title has to be in place by then.
    senha->TelaSenha->Titulo = "Senha Para Alteração de Parâmetros";
    ateABorda(*senha, {&senha->ulblForm});
    auto tipo = ui::New<cadastro_grupo_personalizado_tipo>();
    ateABorda(*tipo, {&tipo->fraBotoes});
}

// The lookups the registration screens open from their search buttons, as
// the clerk first sees them, and the help boxes.
TEST_F(FigurasTelasCadastroTest, TheLookupsAndTheHelpBoxesArePictured) {
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 3;
    prps.CompartilharObj("5", empresa);
    uiqt::test::PicturePlatform telas;
    // No callback is passed for these lookups, so the pictures show them as they open, before any
    // search.
    Fotografa<consulta_ListaPreco>(telas, "consulta_ListaPreco.png");
    Fotografa<consulta_tipo_servico>(telas, "consulta_tipo_servico.png");
    Fotografa<consulta_cliente>(telas, "consulta_cliente.png");
    Fotografa<consulta_cnae>(telas, "consulta_cnae.png");
    Fotografa<consulta_credenciadora>(telas, "consulta_credenciadora.png");
    Fotografa<consulta_empresa>(telas, "consulta_empresa.png");
    Fotografa<consulta_faturamento>(telas, "consulta_faturamento.png");
    Fotografa<consulta_grupo>(telas, "consulta_grupo.png");
    Fotografa<consulta_marca>(telas, "consulta_marca.png");
    Fotografa<consulta_produtos>(telas, "consulta_produtos.png");
    // The help boxes: the shortcut keys, the city's NFS-e return address.
    Fotografa<frm_help>(telas, "frm_help.png");
    Fotografa<frm_help_retorno_municipio>(telas, "frm_help_retorno_municipio.png");
}

// A scale driver of the picture: three models, two ports, three speeds.
class BalancaDaFigura : public cIDriverBalanca {
public:
    // No port is touched. Opening reports success so that the screen goes on to weigh, and since
    // nothing is held, closing has nothing to release.
    bool AbrirComunicacao(int32_t, const std::string&, int32_t) override { return true; }
    void FecharComunicacao() override {}
    double LerPesoAtual() override { return 0; }
    // A fixed weight with three decimals, so the picture does not depend on a scale being
    // connected.
    double Pesar(int32_t, const std::string&, int32_t) override { return 1.235; }
    // The models, ports and speeds returned here must include the entries chosen on the settings
    // screen below: "FILIZOLA", "COM1" and "9600".
    std::vector<std::string> Modelos() override { return {"TOLEDO PRIX", "FILIZOLA", "URANO"}; }
    std::vector<std::string> Portas() override { return {"COM1", "COM2"}; }
    std::vector<int32_t> Velocidades() override { return {2400, 4800, 9600}; }
};

TEST_F(FigurasTelasCadastroTest, TheBillingTaxScaleAndFiscalSettingsScreensArePictured) {
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 3;
    // The tax rows below are for SP while the company is in PR, which agrees with their CFOP 6102:
    // codes beginning with 6 are for goods leaving for another state.
    empresa->Estado = "PR";
    prps.CompartilharObj("5", empresa);
    prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{3});
    // The codes tie the rows to each other and to the callbacks below. Billing form 7 is named by
    // both tax property rows and by the account link, and is the record opened by
    // cadastro_faturamento. Property 1 is the one opened by the tax screen; property 2 differs
    // from it in the tax, 4 instead of 3, for the same state and CFOP.
    Db().Exec("DELETE FROM forma_faturamento; DELETE FROM tb_propriedades_tributacao; DELETE FROM tb_cadastro_tributacao; "
              "DELETE FROM tb_forma_faturamento_conta; DELETE FROM plano_conta; DELETE FROM aliquota; "
              "INSERT INTO aliquota (codigo, nome, aliquota_do_imposto, empresa) VALUES (1, '7', 7, 3), "
              "(2, '12', 12, 3), (3, '18', 18, 3); "
              "INSERT INTO forma_faturamento (codigo, descricao, padraopdv, entrada_saida, influencia_estoque, transito, "
              "tipo_cliente, operacao_com_combustivel, mensagem_padrao, empresa) VALUES (7, 'VENDA MERCADORIA', 0, 'S', "
              "1, 0, '1', 'N', 'DOCUMENTO EMITIDO POR ME OU EPP', 3); "
              "INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (3, 'TRIBUTADO'), (4, 'ISENTO'); "
              "INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, fk_cadastrotributacao, "
              "estado, codigo_cfop, reducao_baseicms) VALUES (1, 3, 7, 3, 'SP', '6102', 0), (2, 3, 7, 4, 'SP', '6102', 0); "
              "INSERT INTO plano_conta (conta, nome, natureza, conta_reduzida, conta_mestre, empresa) VALUES "
              "('3.1.01', 'VENDAS DE MERCADORIAS', 'C', 31, 0, 3); "
              "INSERT INTO tb_forma_faturamento_conta (fk_conta, fk_forma_faturamento, empresa, tipo_conta) VALUES "
              "('3.1.01', 7, 3, 'Vendas a Vista')");
    uiqt::test::PicturePlatform telas;
    // Under the picture platform a box goes to the test's script, never to a
    // real Qt box that would wait for a click.
    caixas->ExpectMsgBox();
    // Called directly, with no screen involved. It returns without a click because the script
    // announced just before takes the box, and LastBox then holds its text.
    dlg::MsgBox("caixa durante a figura");
    EXPECT_EQ(caixas->LastBox().prompt, "caixa durante a figura");
    // The billing form's code is set before Show, so the screen opens on record 7 and not as a
    // blank entry.
    Fotografa<cadastro_faturamento>(telas, "cadastro_faturamento.png", {},
                                    [](cadastro_faturamento& t) { t.lngCodigo = 7; });
    Fotografa<cadastro_propriedade_tributacao>(telas, "cadastro_propriedade_tributacao.png", {},
                                               [](cadastro_propriedade_tributacao& t) { t.lngIDPropTributacao = 1; });

    // Registers the fake scale under the driver's program id, so that screens asking for that id
    // get it. The factory makes a new object for each request. The registration lasts until the
    // variable goes out of scope at the end of the test, which covers both the settings screen and
    // its lookup.
    com::ScopedClassRegistration balanca{kProgIdDriverBalanca,
                                         [] { return rt::ObjectPtr(std::make_shared<BalancaDaFigura>()); }};
    Fotografa<frm_cadastro_configuracao_balanca>(telas, "frm_cadastro_configuracao_balanca.png",
                                                 [](frm_cadastro_configuracao_balanca& t) {
                                                     // A new entry is begun first, then filled in. The
                                                     // weight is asked for last, once the model, port and
                                                     // speed that a weighing needs have been chosen.
                                                     // Nothing here saves the entry.
                                                     ui::user::Click(t.ubInserir);
                                                     ui::user::Type(t.utxtDescricao, "BALANCA DO ACOUGUE");
                                                     ui::user::ChooseItem(t.ucbModelos, "FILIZOLA");
                                                     ui::user::ChooseItem(t.ucbPorta, "COM1");
                                                     ui::user::ChooseItem(t.ucbVelocidade, "9600");
                                                     ui::user::Click(t.ubObterPeso);
                                                 });
    // Its lookup reads the models from the driver too.
    Fotografa<consulta_configuracao_bal>(telas, "consulta_configuracao_bal.png");

    // The main row has code 1 and belongs to company 3; the NF-e row points back to it by that
    // code. The NFC-e, MDF-e, NFS-e, proxy and mail tables are emptied and left so, which means
    // the picture shows settings for NF-e alone, whatever earlier tests wrote.
    Db().Exec("DELETE FROM tb_configuracao_documento_fiscal_eletronico; DELETE FROM tb_configuracao_nfe; "
              "DELETE FROM tb_configuracao_nfce; DELETE FROM tb_configuracao_mdfe; DELETE FROM tb_configuracao_nfse; "
              "DELETE FROM tb_configuracao_proxy; DELETE FROM cad_servidoremail; "
              "INSERT INTO tb_configuracao_documento_fiscal_eletronico (pk_codigo, fk_empresa, codigo_uf, chave_parceiro, "
              "chave_comunicacao, fuso_horario) VALUES (1, 3, 41, 'PARC-0001', 'COM-0001', '-03:00'); "
              "INSERT INTO tb_configuracao_nfe (fk_configuracao_documento_fiscal_eletronico, ambiente, versao, "
              "plataforma_emissao, logo, numero_serie_certificado, tipo_certificado, protocolo_seguranca, timeout, "
              "imprimir_valor_total_produto_liquido) VALUES (1, 2, '4.00', 0, '/srv/retaguarda/nfe/logo.png', "
              "'5A0F3C7E21', 'A1', 'TLS', 30000, false)");
    Fotografa<frm_cadastro_configuracao_docfiscal>(telas, "frm_cadastro_configuracao_docfiscal.png");
}

TEST_F(FigurasTelasCadastroTest, TheCompanyScreenIsPicturedOnTheLoggedCompany) {
    auto logada = std::make_shared<cDPEmpresas>();
    // This test works on company 1, not 3 as most of the others do. The object, the logged number
    // and the seeded rows all have to agree on it.
    logada->Codigo = 1;
    prps.CompartilharObj("5", logada);
    prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{1});
    // The company row holds the city only as code 3550; the name SAO PAULO is in cadastro_cidades
    // under the same code. Changing one of the codes alone would leave the city without its name.
    Db().Exec("DELETE FROM empresa_adicional; DELETE FROM empresas; DELETE FROM log_senhas; "
              "DELETE FROM dados_impressora; INSERT INTO dados_impressora (fk_empresa) VALUES (1); "
              "DELETE FROM usuario; INSERT INTO usuario (codigo, nome, tipo_de_acesso) VALUES (5, 'OPERADOR', 1); "
              "DELETE FROM cadastro_cidades; INSERT INTO cadastro_cidades (codigo, cidade, estado) "
              "VALUES (3550, 'SAO PAULO', 'SP'); "
              "INSERT INTO empresas (codigo, nome, fantasia, bairro, logradouro, numero, estado, cep, cgc, "
              "inscricao_estadual, telefone, tipo_nfe, nota_fiscal_eletronica, modelo, serie, porta, super_simples, "
              "cod_cidade) "
              "VALUES (1, 'LOJA MODELO LTDA', 'LOJA MODELO', 'CENTRO', 'RUA DAS FLORES', '100', 'SP', '01001000', "
              "'11222333000181', '110042490114', '011987654321', '1', '1', 55, 1, 5432, 3, 3550)");
    uiqt::test::PicturePlatform telas;
    // The store's city beside its district and state, as the company's row
    // holds it.
    Fotografa<cadastro_empresa>(telas, "cadastro_empresa.png", [](cadastro_empresa& t) {
        // The code comes from the company's row, while the name can come only through the city
        // table, so the two checks together show that the lookup between them worked.
        EXPECT_EQ(t.txt_cod_cidade.Text(), "3550");
        EXPECT_EQ(t.txt_cidade.Text(), "SAO PAULO");
    });
    // Updates the row inserted for company 1 at the start of the test. No WHERE is needed because
    // the table was emptied before that insert and holds this one row. It runs before the
    // parameters screen is created, so the screen opens with these values.
    Db().Exec("UPDATE dados_impressora SET prazo_entrega_fornecedor = 7, tempo_reposicao_produto = 15, "
              "dias_envio_cobranca_aut = 3, analise_compras_qtd_mes = 6, desconto_progressivo = 2, "
              "calcula_peso_automatico_venda = 1, especie_padrao_venda = 'KG'");
    Fotografa<frm_parametros1>(telas, "frm_parametros1.png");
}

TEST_F(FigurasTelasCadastroTest, TheGroupScreensArePictured) {
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 3;
    prps.CompartilharObj("5", empresa);
    uiqt::test::PicturePlatform telas;
    // The first two group screens are pictured with text typed but not saved, ahead of the rows
    // written below.
    Fotografa<cadastro_grupo_cliente>(telas, "cadastro_grupo_cliente.png", [](cadastro_grupo_cliente& t) {
        ui::user::Type(t.txt_descricao, "CLIENTES ATACADO");
    });
    Fotografa<cadastro_grupo_personalizado_tipo>(telas, "cadastro_grupo_personalizado_tipo.png",
                                                 [](cadastro_grupo_personalizado_tipo& t) {
                                                     ui::user::Type(t.utxtTipoGrupoPersonalizado, "REGIAO");
                                                 });
    // Group codes have six digits read as two parts of three: 001000 BEBIDAS heads 001001 and
    // 001002, and the level sizes '3', '3' agree with this. Customer 12 is linked to custom groups
    // 10 and 20, one of each type, so its screen has two lines to show. Several inserts name no
    // columns and depend on the tables' column order.
    Db().Exec("DELETE FROM tb_grupo_personalizado_cliente; DELETE FROM tb_grupo_personalizado; "
              "DELETE FROM tb_grupo_personalizado_tipo; DELETE FROM cliente; DELETE FROM produto; DELETE FROM grupo; "
              "DELETE FROM dados_impressora; DELETE FROM niveis_codigo_grupo; "
              "INSERT INTO tb_grupo_personalizado_tipo VALUES (1, 'REGIAO'), (2, 'PORTE'); "
              "INSERT INTO tb_grupo_personalizado VALUES (10, 1, 'NORTE'), (11, 1, 'SUL'), (20, 2, 'GRANDE'); "
              "INSERT INTO cliente (codigo, razao_social, inativo) VALUES (12, 'MERCADO CENTRAL LTDA', 0); "
              "INSERT INTO tb_grupo_personalizado_cliente VALUES (100, 10, 12), (101, 20, 12); "
              "INSERT INTO dados_impressora (fk_empresa) VALUES (3); "
              "INSERT INTO niveis_codigo_grupo VALUES (3, '3', '3', NULL); "
              "INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('001000', 'BEBIDAS', 3, 1), "
              "('001001', 'REFRIGERANTES', 3, 2), ('001002', 'SUCOS', 3, 2), ('002000', 'LIMPEZA', 3, 1), "
              "('003000', 'MERCEARIA', 3, 1)");
    // Opens the screen on BEBIDAS, a top group that has two groups under it.
    Fotografa<Cadastro_grupo>(telas, "Cadastro_grupo.png", {},
                              [](Cadastro_grupo& t) { t.strCodigo = "001000"; });
    Fotografa<cadastro_grupo_personalizado>(telas, "cadastro_grupo_personalizado.png",
                                            [](cadastro_grupo_personalizado& t) {
                                                // Focus is put in the box explicitly, since the
                                                // Enter below is sent to the form and not to a
                                                // particular control. The "1" is the type REGIAO; no
                                                // custom group has that code, as theirs are 10, 11
                                                // and 20.
                                                t.utxtIdentificador.SetFocus();
                                                ui::user::Type(t.utxtIdentificador, "1");
                                                ui::user::PressKey(t, ui::vbKeyReturn);
                                            });
    // The customer must be known before the screen loads, because it lists the groups of that
    // customer.
    Fotografa<grupo_personalizado_cliente>(telas, "grupo_personalizado_cliente.png", {},
                                           [](grupo_personalizado_cliente& t) { t.lngIdCliente = 12; });
}

// The commission, licence and traceability layout screens, each with a row
// or two so the grids show their columns in use.
TEST_F(FigurasTelasCadastroTest, TheCommissionLicenceAndLayoutScreensArePictured) {
    uiqt::test::PicturePlatform telas;
    Fotografa<cadastro_comissao_funcao_participante>(
        telas, "cadastro_comissao_funcao_participante.png",
        [](cadastro_comissao_funcao_participante& t) { ui::user::Type(t.utxtNomeFuncaoParticipante, "VENDEDOR"); });
    Fotografa<cadastro_comissao_grupo_participante>(
        telas, "cadastro_comissao_grupo_participante.png", [](cadastro_comissao_grupo_participante& t) {
            ui::user::Type(t.utxtNomeGrupoParticipante, "LOJA CENTRO");
            // The seller's code and name are put into the boxes with SetText and not looked up, as
            // this test writes no seller row.
            t.utxtIdVendedor.SetText("5");
            t.utxtNomeVendedor.SetText("ANA SOUZA");
        });
    Fotografa<cadastro_comissao_definicao>(telas, "cadastro_comissao_definicao.png", [](cadastro_comissao_definicao& t) {
        t.utxtIdGrupoParticipante.SetText("1");
        t.utxtNomeGrupoParticipante.SetText("LOJA CENTRO");
        t.utxtPercentualComissaoGeral.SetText("2");
        // Rows are added straight to the grid after the screen has opened, one value per column in
        // grid order with the first left blank. The shares 60 and 40 make up 100. They exist only
        // on the screen and go when it is unloaded.
        t.uGradeDefinicao.AddRow({"", "5", "ANA SOUZA", "60", "10"});
        t.uGradeDefinicao.AddRow({"", "6", "BRUNO LIMA", "40", "11"});
    });

    // The products on the licence are reached in two steps: licence 1 lists controlled items 1, 2
    // and 3, and those stand for products 101, 102 and 103. The last insert therefore uses the
    // controlled items' own codes and not the product codes.
    Db().Exec("TRUNCATE tb_cliente_licenca_pf_produtos, tb_cliente_licenca_pf, tb_produto_controlado_pf; "
              "DELETE FROM produto; "
              "INSERT INTO produto (codigo, subcodigo, descricao) VALUES ('101', 1, 'ACIDO SULFURICO'), "
              "('102', 2, 'ACETONA'), ('103', 3, 'ETER ETILICO'); "
              "INSERT INTO tb_produto_controlado_pf (pk_codigo, fk_produto) VALUES (1, '101'), (2, '102'), (3, '103'); "
              "INSERT INTO tb_cliente_licenca_pf (pk_codigo, fk_cliente, licenca_pf) VALUES (1, 40000, 'PF-1'); "
              "INSERT INTO tb_cliente_licenca_pf_produtos VALUES (1, 1), (1, 2), (1, 3)");
    Fotografa<cadastro_cliente_licenca_pf_produtos>(telas, "cadastro_cliente_licenca_pf_produtos.png", {},
                                                    [](cadastro_cliente_licenca_pf_produtos& t) {
                                                        // The form creates its licence object itself, so it
                                                        // is filled in place before Show. Customer 40000 and
                                                        // "PF-1" must match the seeded licence, or its three
                                                        // products would not be found. The name is given
                                                        // here because this test writes no customer row.
                                                        t.DPLicencaProdutoPF->DPCliente()->Codigo = 40000;
                                                        t.DPLicencaProdutoPF->Licenca = "PF-1";
                                                        t.DPLicencaProdutoPF->DPCliente()->DPPessoa()->RazaoSocial =
                                                            "QUIMICA SUL LTDA";
                                                    });
    Fotografa<cadastro_layout_importacao_rastreabilidade>(
        telas, "cadastro_layout_importacao_rastreabilidade.png", [](cadastro_layout_importacao_rastreabilidade& t) {
            t.utxtCodigoFornecedor.SetText("1");
            t.utxt_NomeFornecedor.SetText("DISTRIBUIDORA ACO FORTE LTDA");
            t.ucboTipoArquivo.SetListIndex(2);
            t.utxtSeparador.SetText(";");
            t.utxtTamanhoLinhaValida.SetText("40");
            // In the two rows the last numbers run from 1 to 14 and from 15 to 30, so the fields
            // follow each other without a gap or overlap and stay within the line length of 40
            // entered above.
            t.uGradeCampos.AddRow({"", "0", "0", "Codigo Produto", "1", "1", "14"});
            t.uGradeCampos.AddRow({"", "0", "3", "Identificador", "2", "15", "30"});
        });
}

TEST_F(FigurasTelasCadastroTest, TheTerminalLineAndPresentationScreensArePictured) {
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 3;
    prps.CompartilharObj("5", empresa);
    Db().Exec("DELETE FROM cadastro_pos; DELETE FROM tb_credenciadora; DELETE FROM grupo; DELETE FROM produto; "
              "DELETE FROM tb_cad_linha_produto; DELETE FROM cadastro_unidades; DELETE FROM tb_grupo_apresentacao; "
              "DELETE FROM tb_grupo_apresentacao_produto; DELETE FROM tb_grupo_apresentacao_unidade; "
              "DELETE FROM tb_grupo_apresentacao_unidades_referencia; DELETE FROM tb_movimento_meta_vendas_vinculo; "
              "INSERT INTO tb_credenciadora (pk_codigo, razao_social) VALUES (1, 'REDE CARTOES SA'); "
              "INSERT INTO cadastro_pos VALUES (1, 'POS CAIXA 1', 'FRENTE DE CAIXA', 'SN-0001', 0, 1); "
              "INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('02', 'MERCEARIA', 3, 2); "
              "INSERT INTO tb_cad_linha_produto VALUES (1, 'GRAOS', '02', 0); "
              "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (2, 'Caixa', 'CX'), (3, 'Fardo', 'FD'); "
              "INSERT INTO produto (codigo, subcodigo, descricao, inativo) VALUES ('01', 1, 'ARROZ TIPO 1 5KG', 0), "
              "('02', 2, 'FEIJAO CARIOCA 1KG', 0); "
              "INSERT INTO tb_grupo_apresentacao VALUES (1, 'CAIXAS E FARDOS', 2); "
              "INSERT INTO tb_grupo_apresentacao_unidades_referencia VALUES (1, 1, 2), (2, 1, 3); "
              "INSERT INTO tb_grupo_apresentacao_produto VALUES (1, 1, '01'); "
              "INSERT INTO tb_grupo_apresentacao_unidade VALUES (1, 1, 2, 10), (2, 1, 3, 30); "
              "INSERT INTO tb_movimento_meta_vendas_vinculo VALUES (1, '01')");
    uiqt::test::PicturePlatform telas;
    // Codes 1 for the terminal and 1 for the product line are set before Show, so both screens
    // open on the seeded record.
    Fotografa<cadastro_pos>(telas, "cadastro_pos.png", {}, [](cadastro_pos& t) { t.lngCodigo = 1; });
    Fotografa<cadastro_linha_produto>(telas, "cadastro_linha_produto.png", {},
                                      [](cadastro_linha_produto& t) { t.lngCodigo = 1; });
    // Units 2 and 3, CX and FD in the seed, are added one at a time through the same code box:
    // each code is typed and then added by the button. The screen is unloaded without saving, so
    // group 1 in the table stays as seeded.
    Fotografa<cadastro_grupo_apresentacao>(telas, "cadastro_grupo_apresentacao.png", [](cadastro_grupo_apresentacao& t) {
        ui::user::Type(t.utxt_Nome, "CAIXAS E FARDOS");
        ui::user::Type(t.utxtCodigoUnidade, "2");
        ui::user::Click(t.ubtAdicionarUnidade);
        ui::user::Type(t.utxtCodigoUnidade, "3");
        ui::user::Click(t.ubtAdicionarUnidade);
    });
    Fotografa<cadastro_grupo_apresentacao_produto>(telas, "cadastro_grupo_apresentacao_produto.png",
                                                   [](cadastro_grupo_apresentacao_produto& t) {
                                                       // Enter confirms the typed code, which is the
                                                       // product that belongs to presentation group 1.
                                                       ui::user::Type(t.utxtCodigoProduto, "01");
                                                       ui::user::PressKey(t, ui::vbKeyReturn);
                                                   });
    Fotografa<mov_meta_vendas_vinculo_produto>(telas, "mov_meta_vendas_vinculo_produto.png",
                                               [](mov_meta_vendas_vinculo_produto& t) {
                                                   // The list is filled only by this click; product 01
                                                   // has the one link row written above.
                                                   ui::user::Click(t.ubtPesquisar);
                                               });
}

// The windows with a title bar of their own (the filter lookups, the
// supervisor's password, the custom-group screens) draw it as a bar across
// the window's top, up to the window's margin, in a colour of its own, with
// the title label under it, and have no system title bar over it: not a
// second plain title at the window's corner.
TEST_F(FigurasTelasCadastroTest, TheWindowsWithATitleBarOfTheirOwnDrawItAboveTheForm) {
    uiqt::test::PicturePlatform telas;
    // The password screen loads the logged store.
    LogaLoja();
    // The bar and the label are passed in because the screens name them differently. The form must
    // be created but not shown, and the caption is compared after Show, since a screen may set it
    // while loading.
    const auto verifica = [&](ui::Form& t, const ui::Label& barra, const ui::Label& rotuloTela, const char* legenda) {
        t.Show(ui::Modality::Modeless);
        telas.ProcessEvents();
        EXPECT_EQ(barra.Caption(), legenda);
        QWidget* janela = uiqt::WindowOf(t);
        const QWidget* titulo = uiqt::WidgetOf(barra);
        const QWidget* rotulo = uiqt::WidgetOf(rotuloTela);
        ASSERT_TRUE(janela && titulo && rotulo);
        // The frameless flag is what keeps the system from drawing its own title bar above the
        // form's.
        EXPECT_TRUE(janela->windowFlags() & Qt::FramelessWindowHint) << legenda;
        EXPECT_EQ(titulo->pos(), QPoint(0, 0)) << legenda;
        // Up to 8 pixels are allowed for the window's margin: in a window 400 wide the bar must be
        // at least 392.
        EXPECT_GE(titulo->width(), janela->width() - 8) << legenda;
        // QRect::bottom() is the last row inside the bar, so the label may start on that row at
        // the earliest. Both positions are relative to their parents, so the comparison needs the
        // bar and the label to have the same origin.
        EXPECT_GE(rotulo->y(), titulo->geometry().bottom()) << legenda;
        // The bar's ends, clear of its centred title, are of the bar's colour,
        // not the window's.
        const QImage imagem = janela->grab().toImage();
        // The window's colour is sampled 4 pixels under the bar, at mid-width; that point has to
        // fall on bare window for the comparison to mean anything. The widget sizes are used
        // directly as image coordinates, which holds at a device pixel ratio of 1.
        const QRgb fundo = imagem.pixel(janela->width() / 2, titulo->height() + 4);
        // One point near each end, at half the bar's height: for a bar 300 wide, x is 2 and 297.
        // Sampling both ends also catches a bar that is painted only part of the way across.
        for (const int x : {2, titulo->width() - 3})
            EXPECT_NE(imagem.pixel(x, titulo->height() / 2), fundo) << legenda << " " << x;
        t.Unload();
        telas.ProcessEvents();
    };
    auto ncm = ui::New<consulta_ncm>();
    verifica(*ncm, ncm->ulblForm, ncm->lblTela, "Consulta - NCM");
    auto servico = ui::New<consulta_tipo_servico>();
    verifica(*servico, servico->ulblForm, servico->lblTela, "Consulta - Lista Serviço");
    auto senha = ui::New<Senha>();
    // This screen's label is named lbl_titulo and not lblTela, and its title is left at the
    // default because no TelaSenha title is set here.
    verifica(*senha, senha->ulblForm, senha->lbl_titulo, "Solicitação de senha de autorização");
    auto tipo = ui::New<cadastro_grupo_personalizado_tipo>();
    verifica(*tipo, tipo->lblTitulo, tipo->lblIdentificador, "Cadastro Tipo grupo personalizado");
    auto grupo = ui::New<cadastro_grupo_personalizado>();
    verifica(*grupo, grupo->lblTitulo, grupo->lblIdentificador, "Cadastro grupo personalizado");
    auto cliente = ui::New<grupo_personalizado_cliente>();
    verifica(*cliente, cliente->lblTitulo, cliente->lblCliente, "Grupo personalizado Cliente");
}

// The password dialog is laid out as a whole: its lock shown at the fields'
// right, its buttons a row under the last field, no empty band between them
// nor under the buttons.
TEST_F(FigurasTelasCadastroTest, ThePasswordDialogShowsItsLockBesideTheFieldsAndItsButtonsUnderThem) {
    uiqt::test::PicturePlatform telas;
    LogaLoja();
    auto s = ui::New<Senha>();
    s->Show(ui::Modality::Modeless);
    telas.ProcessEvents();
    const QWidget* janela = uiqt::WindowOf(*s);
    const QWidget* trava = uiqt::WidgetOf(s->pic_Bloqueado);
    const QWidget* motivo = uiqt::WidgetOf(s->txt_motivo);
    const QWidget* usuario = uiqt::WidgetOf(s->txt_codigo_responsavel);
    // The widgets are dereferenced from here on, so a missing one ends the test instead of
    // crashing it.
    ASSERT_TRUE(janela && trava && motivo && usuario);
    // A picture box can be visible and still have no image, so the image and the visibility are
    // checked separately.
    EXPECT_FALSE(s->pic_Bloqueado.Picture().empty());
    EXPECT_TRUE(trava->isVisible());
    EXPECT_GE(trava->x(), motivo->geometry().right());
    // With the next check this makes the lock overlap the fields vertically: its top is no lower
    // than the bottom of the user field, and its bottom no higher than the top of the reason
    // field. It may be taller than either.
    EXPECT_LE(trava->y(), usuario->geometry().bottom());
    EXPECT_GE(trava->geometry().bottom(), motivo->y());
    // Each button is measured by itself, so one that drops to another row or strays from its
    // neighbours is reported by name.
    for (const ui::CommandButton* b : {&s->ubtOK, &s->ubtCancelar, &s->ubtSolicitaSenha, &s->ubtRetornaSenha}) {
        const QWidget* botao = uiqt::WidgetOf(*b);
        ASSERT_NE(botao, nullptr);
        // The pair of checks gives a band for the button's top. If the reason field's bottom() is
        // 199, the top must lie from 200 to 223.
        EXPECT_GT(botao->y(), motivo->geometry().bottom()) << b->Name();
        EXPECT_LE(botao->y() - motivo->geometry().bottom(), 24) << b->Name();
        // The same limit applies under the buttons: in a window 300 high, a button's bottom() must
        // be at least 276. This fails when the window keeps an empty strip below the row.
        EXPECT_LE(janela->height() - botao->geometry().bottom(), 24) << b->Name();
    }
    // Unloaded last, because the widget pointers above are used until this point.
    s->Unload();
    telas.ProcessEvents();
}

} // namespace
#endif
