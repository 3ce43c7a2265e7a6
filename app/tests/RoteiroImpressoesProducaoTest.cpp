// The stock and production printouts from the host's main window, on the
// real database with the clock fixed: each button reaches its class by
// ProgID (or the report display), the preview opens modal, its "Gerar PDF"
// writes the file the scripted save dialog names, and the PDF's text holds
// the figures worked out by hand. Page 1 of each goes to screenshots/.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include <core/Enumeracoes.h>
#include <creators/cCrdRelatorios.h>
#include <domain/documentos/cDPPedidoDados.h>
#include <domain/estoque/dtoInventarioProduto.h>
#include <domain/interfaces/cICtrlRelatoriosGrade.h>
#include <domain/interfaces/cICtrlRelatoriosProducao.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapRelatoriosInventarioProduto.h>
#include <domain/producao/cDPProducaoProduto.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <report/Viewer.h>
#include <reportexport/Export.h>

#include "RoteiroDoHost.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Fixture for the production and stock printouts. SetUp gives the logged-in company and the tables
// one small, known set of rows; ImprimeModal then triggers a printout, reads its preview from
// inside the modal handler and hands back a Previa, which the tests check with Contem. The window,
// message-box and database helpers come from RoteiroDoHost. Every expected figure is derived from
// the rows in SetUp, so a changed quantity, price or decimal setting there means working out the
// expected texts again.
class RoteiroImpressoesProducao : public RoteiroDoHost {
protected:
    RoteiroImpressoesProducao() : RoteiroDoHost("roteiro_producao") {}
    // The base SetUp has to run first, since the lines after it already use the company object and
    // the database.
    void SetUp() override {
        RoteiroDoHost::SetUp();
        // These values live on the in-memory company, not in the tables filled below. Some come
        // back unformatted in the expected texts: the Cgc and InscricaoEstadual on the technical
        // sheet, the CEP on the grid listing.
        empresa->Cgc = "11222333000181";
        empresa->InscricaoEstadual = "110.042.490.114";
        empresa->Telefone = "1130000000";
        empresa->Logradouro = "RUA DAS PALMEIRAS";
        empresa->Numero = "100";
        empresa->Bairro = "CENTRO";
        empresa->Estado = "PR";
        empresa->CEP = "80020310";
        // Store 3 is the one the rows below are filed under; with another number here the stock,
        // composition, order and inventory rows would belong to a different store.
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{3});
        // The tables are emptied before the inserts, so totals come from these rows alone. The
        // amounts agree with each other: 100 screws a kit at 0,45 give the composition cost 45,
        // and ten kits need 1000 screws and 10 × 0,25 = 2,5 hours of labour. The decimals 3 for
        // stock and 4 for cost decide whether a number reads 100,000 or 45,0000. The code 1001
        // occurs twice with different meanings: the screw product, and the size row that links the
        // blue M shirt to its stock of 3.
        Db().Exec(
            "DELETE FROM dados_impressora; DELETE FROM composicao_produto; DELETE FROM cadastro_etapas; "
            "DELETE FROM movimento_industria; DELETE FROM movimento_lote; DELETE FROM produto; DELETE FROM grupo; "
            "DELETE FROM estoque; DELETE FROM cliente; DELETE FROM funcionario; DELETE FROM cadastro_cidades; "
            "DELETE FROM cad_grade; DELETE FROM movimento_grade; DELETE FROM cadastro_cores; "
            "DELETE FROM cadastro_caracteristica; DELETE FROM cadastro_tamanhocaracteristica; "
            "DELETE FROM estoque_tamanho; DELETE FROM movimento_entrada_saida_grade; DELETE FROM tb_item_inventario; "
            "DELETE FROM tb_inventario;"
            "INSERT INTO dados_impressora (fk_empresa, formato_plano, decimal_estoque, decimal_venda, decimal_custo) "
            "VALUES (3, '9', 3, 2, 4);"
            "INSERT INTO grupo (codigo, nome, empresa) VALUES ('01', 'FERRAGENS', 3);"
            "INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, unidade, industria_revenda, "
            "aliquota_estadual, estoque_minimo, inativo, referencia, marca, preco_atacado, preco_varejo, "
            "utiliza_grade, codificacao_fiscal) VALUES "
            "('1001', 1, 'PARAFUSO SEXTAVADO 1/4', '01', 'UN', 'R', 1, 100, 0, NULL, 'ACO FORTE', 0, 0, 0, "
            "'73181500'), "
            "('3001', 2, 'KIT FIXACAO 100 PECAS', '01', 'UN', 'I', 1, 0, 0, NULL, 'ACO FORTE', 0, 0, 0, '73181500'), "
            "('4001', 3, 'CAMISETA BASICA', '01', 'UN', 'R', 1, 0, 0, 'CAM-01', 'MALHA BOA', 12.5, 20, 1, "
            "'61091000');"
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES (3, '1001', '01', "
            "250);"
            "INSERT INTO cadastro_etapas (codigo, descricao, observacoes) VALUES ('1', 'SEPARACAO', "
            "'CONFERIR A CONTAGEM'), ('2', 'EMBALAGEM', NULL);"
            "INSERT INTO composicao_produto (empresa, codigo_produto, codigo_etapa, sequencia_etapa, "
            "qtd_maxima_perda, codigo_composicao, descricao_composicao, unidade_composicao, quantidade_composicao, "
            "qtd_perda, custo_composicao, codigo_custo, descricao_custo, unidade_custo, quantidade_custo, "
            "custo_custo) VALUES "
            "(3, '3001', '1', 1, 2, '1001', 'PARAFUSO SEXTAVADO 1/4', 'UN', 100, 2, 45, '', NULL, NULL, 0, 0), "
            "(3, '3001', '2', 2, 0, '', NULL, NULL, 0, 0, 0, '11', 'MAO DE OBRA', 'H', 0.25, 40);"
            // Order 57 makes ten kits: the screws taken in the first stage,
            // the labour of the second.
            "INSERT INTO movimento_industria (empresa, numero_pedido, nome_cliente, codigo_produto, data_pedido, "
            "quantidade, status, codigo_mp, quantidade_mp, qtd_perda, nome_produto, data_entrega, etapa_atual, "
            "sequencia_etapa, status_etapa, tipo_movimento, descricao_mp, unidade_mp, custo_mp, qtd_sobra, "
            "quantidade_composicao, codigo_custo, descricao_custo, unidade_custo, quantidade_custo, custo_custo) "
            "VALUES (3, 57, 'MERCADO BOA VISTA LTDA', '3001', '2026-12-10', 10, 'P', '1001', 1000, 5, "
            "'KIT FIXACAO 100 PECAS', '2026-12-20', '1', 1, 'A', 'MP', 'PARAFUSO SEXTAVADO 1/4', 'UN', 0.45, 0, "
            "1000, NULL, NULL, NULL, 0, 0), "
            "(3, 57, 'MERCADO BOA VISTA LTDA', '3001', '2026-12-10', 10, 'P', '', 0, 0, 'KIT FIXACAO 100 PECAS', "
            "'2026-12-20', '2', 2, 'A', 'CU', NULL, NULL, 0, 0, 0, '11', 'MAO DE OBRA', 'H', 2.5, 40);"
            "INSERT INTO movimento_lote (empresa, codigo_produto, numero_pedido, sequencia, numero_lote, qtde_entrada, "
            "qtde_saida, data_vencimento, status) VALUES (3, '3001', 57, 57, 'KIT-2612', 10, 0, '2027-12-31', 'I'), "
            "(3, '1001', 57, 57, 'PAR-2611', 0, 1000, '2028-06-30', 'SI');"
            "INSERT INTO cadastro_cidades (codigo, cidade) VALUES (1, 'SAO PAULO');"
            "INSERT INTO cliente (codigo, razao_social, endereco, bairro, cidade, uf, cep, cgc, identidade) VALUES "
            "(1, 'MERCADO BOA VISTA LTDA', 'RUA DAS FLORES, 5', 'CENTRO', 'SAO PAULO', 'SP', '01001000', "
            "'04252011000110', '123456');"
            "INSERT INTO funcionario (codigo, nome, cargo, endereco, bairro, codigo_cidade, uf, cpf) VALUES "
            "(1, 'TECNICO EXEMPLO', 'TECNICO', 'RUA B', 'CENTRO', 1, 'SP', '111'), "
            "(3, 'VENDEDOR EXEMPLO', 'VENDEDOR', 'RUA C', 'CENTRO', 1, 'SP', '222');"
            // A T-shirt of the adult grid: 3 blue M, 2 blue G.
            "INSERT INTO cad_grade (grade_id, grade_descricao, categoria) VALUES (1, 'ADULTO PMG', 'ROUPA ADULTA');"
            "INSERT INTO movimento_grade (codigo, movg_tamanho, movg_cadg_id) VALUES (10, 'M', 1), (11, 'G', 1);"
            "INSERT INTO cadastro_cores (codigo, descricao) VALUES (1, 'AZUL');"
            "INSERT INTO cadastro_caracteristica (codigo, codigo_produto) VALUES (1, '4001');"
            "INSERT INTO cadastro_tamanhocaracteristica (id_cadtamanhocaracteristica, codigo_caract, "
            "codigo_tamanho, codigo_cores, inativo) VALUES (1001, 1, 10, 1, 0), (1002, 1, 11, 1, 0);"
            "INSERT INTO estoque_tamanho (id_cadtamanhocaracteristica, empresa, quantidade) VALUES (1001, 3, 3), "
            "(1002, 3, 2);"
            "INSERT INTO movimento_entrada_saida_grade (id_cadtamanhocaracteristica) VALUES (1001), (1002);"
            // October's inventory, closed: the screws at 0,45.
            "INSERT INTO tb_inventario (pk_inventario, fk_empresa, situacao, data_inventario) VALUES "
            "(900, 3, 2, '2026-10-01');"
            "INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade, preco_de_custo, "
            "preco_custo_medio) VALUES (900, 3, '1001', 250, 0.45, 0.44)");
    }

    // The button's modal preview: its caption and tools, and with `figura`
    // the PDF's text.
    struct Previa {
        // `pdf` stays empty when no figure name was given, and both strings stay empty if the
        // modal handler never ran.
        std::string titulo, pdf;
        // Captions in toolbar order, so comparing two lists shows an added, missing or moved tool.
        std::vector<std::string> ferramentas;
    };
    // Without `figura` only the caption and tools are read and no PDF is written. Capturing by
    // reference is fine because the click happens before this call returns.
    Previa ImprimeModal(host::frm_principal& janela, const char* botao, const char* figura = nullptr) {
        return ImprimeModal([&] { Clica(janela, botao); }, figura);
    }
    // The same for a preview `chama` opens.
    Previa ImprimeModal(const std::function<void()>& chama, const char* figura) {
        // Filled by the handler through a reference. This relies on the preview being modal: the
        // handler runs inside `chama()`, while `r` is still alive.
        Previa r;
        // The expectation is set before `chama()` because the preview opens, is read and closes
        // within that one call; set afterwards, nothing would answer the modal form.
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            r.titulo = f.Caption();
            auto& barra = Controle<ui::Toolbar>(f, "tbFerramentas");
            // Toolbar buttons count from 1, hence the `<=` on ButtonCount.
            for (int i = 1; i <= barra.ButtonCount(); ++i) r.ferramentas.push_back(barra.Button(i).Caption());
            // The real button is preferred, so the save dialog is exercised too; the direct export
            // below is used only if the toolbar has no such caption.
            if (figura && std::find(r.ferramentas.begin(), r.ferramentas.end(), "Gerar PDF") != r.ferramentas.end())
                r.pdf = GeraPdf(f, figura);
            else if (figura) {  // a preview without the tool: its pages exported as the tool would
                // Named after the figure, so each case needs its own `figura` or it would write
                // over another case's file.
                const auto pdf = pastaPdf / (std::string(figura) + ".pdf");
                // The cast is to a reference: a form that is not an rpt::Viewer throws
                // std::bad_cast here instead of yielding a null document.
                rpt::Exporta(dynamic_cast<rpt::Viewer&>(f).Doc(), rpt::FormatoExportacao::Pdf, pdf);
                r.pdf = PdfLido(pdf, figura);
            }
            // Unloading ends the modal loop and lets `chama()` return. It comes last because the
            // toolbar and the document belong to the open form.
            f.Unload();
        });
        chama();
        return r;
    }
    // A plain substring search for each text, regardless of order or of how often it occurs, so a
    // short one such as "57" also matches inside a longer number. EXPECT rather than ASSERT lets
    // one run report all the missing texts.
    static void Contem(const std::string& texto, std::initializer_list<const char*> esperados) {
        for (const char* e : esperados) EXPECT_NE(texto.find(e), std::string::npos) << e << " in:\n" << texto;
    }

    // An OLE date is a day count plus a fraction of a day, so 9:00 is added as 0,375. As a member
    // the clock is already fixed before SetUp runs and stays so until the fixture is destroyed;
    // the 16/12/2026 in the expected footers comes from it.
    rt::ScopedClock relogio{rt::Date(rt::DateSerial(2026, 12, 16).ToOle() + rt::TimeSerial(9, 0, 0).ToOle())};
};

// Prints the same sheet twice from one window, to show that the first preview leaves nothing
// behind for the second. Only the first is turned into a PDF; the second is judged by its caption
// and tools.
TEST_F(RoteiroImpressoesProducao, FichaTecnicaDuasVezes) {
    auto janela = AbreJanela();
    const Previa ficha = ImprimeModal(*janela, "Impressão - Ficha Técnica", "ficha_tecnica");
    EXPECT_EQ(ficha.titulo, "Ficha Técnica");
    // By hand: 100 screws at the stock format's three decimals, their cost
    // 45 and the labour 0,25 h × 40 at the cost format's four.
    Contem(ficha.pdf, {"FICHA TÉCNICA", "3 - LOJA TESTE LTDA", "11222333000181", "110.042.490.114",
                       "3001 - KIT FIXACAO 100 PECAS", "10,000", "ETAPA:1-SEPARACAO", "CONFERIR A CONTAGEM",
                       "2,0000", "PARAFUSO SEXTAVADO 1/4", "100,000", "45,0000", "2,000", "ETAPA:2-EMBALAGEM",
                       "COMPOSIÇÃO DOS CUSTOS", "MAO DE OBRA", "0,250", "40,0000", "10,0000", "CURITIBA,",
                       "16/12/2026"});
    // The second sheet: the same layout, fresh, its tools once.
    const Previa segunda = ImprimeModal(*janela, "Impressão - Ficha Técnica");
    EXPECT_EQ(segunda.titulo, "Ficha Técnica");
    // If the second printing added its tools to those of the first, this list would be longer than
    // the first one.
    EXPECT_EQ(segunda.ferramentas, ficha.ferramentas);
    // The comparison above would also pass with a tool doubled in both previews, so the count is
    // checked on its own.
    EXPECT_EQ(std::count(ficha.ferramentas.begin(), ficha.ferramentas.end(), "Email"), 1);
    // Boxes() is read after both printings, so neither of them may have added a message of its
    // own.
    EXPECT_TRUE(caixas->Boxes().size() <= 1u) << "only the open-inventory notice";
    janela->Unload();
}

// Both printouts concern order 57. Its client, lots, stages and costs come from the rows of SetUp,
// and the second printout asks a question before its preview opens.
TEST_F(RoteiroImpressoesProducao, PedidoDeProducaoEControleDeExpedicao) {
    auto janela = AbreJanela();
    const Previa pedido = ImprimeModal(*janela, "Impressão - Pedido de Produção", "pedido_producao");
    EXPECT_EQ(pedido.titulo, "Pedido de Produção");
    // By hand: 1.000 screws at 0,45 are 450 in the first stage; the labour
    // line is priced per kit ordered, 10 × 40 = 400 in the second; the
    // order's totals 850, 85 a kit.
    Contem(pedido.pdf, {"PEDIDO DE PRODUÇÃO", "EM PRODUÇÃO", "3 - LOJA TESTE LTDA", "57",
                        "1 - MERCADO BOA VISTA LTDA", "3 - VENDEDOR EXEMPLO", "1 - TECNICO EXEMPLO",
                        "3001 - KIT FIXACAO 100 PECAS", "20/12/2026", "KIT-2612", "ETAPA:1-SEPARACAO",
                        "PARAFUSO SEXTAVADO 1/4", "1.000,0000", "5,0000", "450,0000", "PAR-2611",
                        "ETAPA:2-EMBALAGEM", "MAO DE OBRA", "2,5000", "40,0000", "400,0000", "TOTAL CUSTO UNIT.",
                        "85,0000", "850,0000", "CURITIBA,", "16/12/2026"});

    // The answer is queued before the click, because the question comes up inside the ImprimeModal
    // call and there is no chance to reply in between.
    caixas->ExpectMsgBox(dlg::vbYes);
    const Previa expedicao = ImprimeModal(*janela, "Impressão - Controle de Expedição", "controle_expedicao");
    // Shows that the queued Yes went to this question and not to some other box.
    EXPECT_EQ(caixas->LastBox().prompt, "Deseja imprimir o controle de expedição da produção?");
    // The finished kits' lot is the one expected here: 10 received under KIT-2612, due 31/12/2027.
    // 123456 is the client's `identidade`.
    Contem(expedicao.pdf, {"CONTROLE EXPEDIÇÃO", "3-LOJA TESTE LTDA", "1-MERCADO BOA VISTA LTDA", "123456",
                           "Movimento lotes - Entrada indústria", "3001", "KIT FIXACAO 100 PECAS", "KIT-2612",
                           "31/12/2027", "10,0000", "ASSINATURA DO RESPONSÁVEL"});
    janela->Unload();
}

// Three stock printouts in a row from one window; each preview is closed by its handler before the
// next button is clicked.
TEST_F(RoteiroImpressoesProducao, EstoquePorGradeInventarioEPrevisao) {
    auto janela = AbreJanela();
    // The shirt's wholesale price 12,50 and retail price 20 differ, so the line total tells which
    // was used: 3 pieces make 37,50 at the first and would make 60,00 at the second.
    const Previa grade = ImprimeModal(*janela, "Impressão - Estoque por Grade", "estoque_grade");
    // 3 × 12,50 and 2 × 12,50 at the wholesale price.
    Contem(grade.pdf, {"POSIÇÃO DE ESTOQUE POR GRADE", "3-LOJA TESTE LTDA", "ROUPA ADULTA", "ADULTO PMG",
                       "CAMISETA BASICA", "AZUL", "MALHA BOA", "CAM-01", "3,0000", "12,5000", "37,5000", "2,0000",
                       "25,0000", "Produtos: Todos", "80020310"});

    // The inventory row holds a cost of 0,45 and an average cost of 0,44. The total 112,50 proves
    // the first was taken; the average would give 110,00.
    const Previa inventario = ImprimeModal(*janela, "Impressão - Inventário do Produto", "inventario_produto");
    // 250 × 0,45 = 112,50.
    Contem(inventario.pdf, {"INVENTÁRIO DO PRODUTO", "Página 3", "3 - LOJA TESTE LTDA", "10/2026", "PARAFUSO SEXTAVADO 1/4",
                            "250,0000", "0,4500", "112,5000", "TOTAL CONSUMO PRÓPRIO", "TOTAL GERAL DO INVENTÁRIO",
                            "CURITIBA, 16/12/2026", "73181500"});

    // The difference is stock less need, 250 - 1000 = -750. The purchase covers that shortage and
    // also restores the minimum: 750 + 100 = 850.
    const Previa previsao = ImprimeModal(*janela, "Impressão - Previsão de Insumos", "previsao_insumo");
    // Need 1.000, stock 250, minimum 100: difference -750, buy 850.
    Contem(previsao.pdf, {"LOJA TESTE LTDA", "RELATORIO ANALITICO", "PARAFUSO SEXTAVADO 1/4", "1.000,000",
                          "250,000", "-750,000", "100,000", "850,000", "KIT FIXACAO 100 PECAS", "57", "10/12/2026"});
    // An exact count, so a tool added by a printout shown earlier from the same window would fail
    // here.
    EXPECT_TRUE(previsao.ferramentas.size() == 5u) << "the preview's own tools only";
    EXPECT_TRUE(caixas->Boxes().size() <= 1u) << "only the open-inventory notice";
    janela->Unload();
}

// The lists these printouts print only for options the main window does not
// choose, through the classes the option screens call: the grid by colour
// and size (analytic, at the retail price and without prices), the
// inventory's totals without own consumption, and the production items
// summed with and without the unit conversion (an order with no delivery
// date: its box empty), with the client, technician and seller blocks; and
// the plain grid with a colour of two words. Page 1 of each is checked for
// cut texts.
TEST_F(RoteiroImpressoesProducao, ListasDeOutrasOpcoes) {
    // `analitico` picks the layout and `preco` the price shown. For the 3 blue M shirts "ATAC"
    // gives 3 × 12,50 = 37,50 and "VAR" 3 × 20 = 60,00; with "NAO" the check falls back on the
    // pieces, 3 + 2 = 5.
    auto grade = [this](uint8_t analitico, const char* preco) {
        auto ctrl = com::CreateObjectAs<cICtrlRelatoriosGrade>("Gastiq.cCtrlRelatoriosGrade");
        rt::Date data = rt::Today();
        std::string ordem = "ALFA", nome = empresa->Nome, tabela = "PRT", mostra = preco, estoque = "COM",
                    filtros = "TODOS", resumo = "Produtos: Todos; Estoque: com saldo";
        uint8_t chk = analitico, referencia = 1;
        auto lista = std::make_shared<rt::Collection>();
        ctrl->ImprimeActive(data, ordem, chk, nome, empresa, referencia, tabela, mostra, estoque, filtros, lista,
                            resumo);
    };
    // Works in two steps: the map reads the inventory into a DTO, then the display class prints
    // that DTO. The ASSERTs leave only this lambda, not the test; the caller would then get an
    // empty Previa and fail on its texts.
    auto inventario = [this] {
        auto mapa = cCrdRelatorios().CrieMapRelatoriosInventarioProduto();
        ASSERT_TRUE(mapa);
        std::string aliquota, mes = "10", ano = "2026";
        // The switches that matter for the expected text are `custo` = 1, which values the 250
        // screws at 0,45, and `consumo` = 0, which drops the own-consumption total.
        uint8_t bloqueado = 0, porAliquota = 0, consumo = 0, numerica = 1, alfabetica = 0, custo = 1,
                custoMedio = 0, precoCompra = 0, subCodigos = 0, zeradas = 0;
        rt::Date emissao = rt::Today();
        std::shared_ptr<cCondicao> semClassificacao;
        auto dto = mapa->ObterRelatorioInventarioProduto(empresa, bloqueado, aliquota, porAliquota, emissao, consumo,
                                                         numerica, alfabetica, custo, custoMedio, precoCompra,
                                                         subCodigos, mes, ano, zeradas, semClassificacao);
        ASSERT_TRUE(dto);
        // The display receives nothing but the DTO, so the base month and the consumption switch
        // have to be put on it before the call.
        dto->DataBase = "10/2026";
        dto->Consumo = consumo;
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios")->ChamaRelatorioInventarioProdutoActive(dto);
    };
    // `metodo` 1 sums the items with the unit conversion and 2 without it. The order is built here
    // in memory, while its stages and materials are those stored for order 57.
    auto producao = [this](int16_t metodo) {
        auto ctrl = com::CreateObjectAs<cICtrlRelatoriosProducao>("Gastiq.cCtrlRelatoriosProducao");
        auto pedido = std::make_shared<cDPPedidoDados>();
        // Must equal the `numero_pedido` of the stored rows, otherwise the order's items would not
        // be found.
        pedido->Empresa()->NumeroPedido = 57;
        pedido->Empresa()->StatusPedido = "EM PRODUÇÃO";
        auto produto = pedido->Produto();
        produto->CodigoProduto = 3001;
        produto->NomeProduto = "KIT FIXACAO 100 PECAS";
        produto->UnidadeProduto = "UN";
        produto->QtdeProducao = produto->QtdeTotal = 10;
        pedido->CidadeEmpresa = empresa->NomeCidade;
        pedido->DataRelatorio = rt::Today();
        // The codes of client, technician and seller match rows in the tables, and the names
        // repeat the long ones the UPDATE below writes, so the order and the database agree.
        pedido->Cliente()->CodigoCliente = 1;
        pedido->Cliente()->NomeCliente = "COMERCIAL DE ALIMENTOS BOA VISTA LTDA";
        pedido->Tecnico()->CodigoTecnico = 1;
        pedido->Tecnico()->NomeTecnico = "MARIA APARECIDA DOS SANTOS SILVA";
        pedido->Vendedor()->CodigoVendedor = 3;
        pedido->Vendedor()->NomeVendedor = "MARIA APARECIDA DOS SANTOS SILVA";
        // The order's total quantity, as the order screen hands it with the
        // order: the 1.000 screws of its first stage.
        pedido->TotalQuantidade = 1000;
        int16_t analitico = 0;
        ctrl->ImprimeActive(pedido, empresa, analitico, metodo);
    };
    // The people of the order with names, streets and cities as long as a
    // store has them.
    Db().Exec("UPDATE cliente SET razao_social = 'COMERCIAL DE ALIMENTOS BOA VISTA LTDA', endereco = "
              "'AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK, 1234', bairro = 'JARDIM DAS AMERICAS', cidade = 'SAO JOSE DOS CAMPOS' WHERE codigo = 1; "
              "UPDATE funcionario SET nome = 'MARIA APARECIDA DOS SANTOS SILVA', cargo = 'TECNICA DE PRODUCAO', "
              "endereco = 'RUA DESEMBARGADOR MOTTA, 1500 AP 12' WHERE codigo IN (1, 3); "
              "UPDATE cadastro_cidades SET cidade = 'SAO JOSE DOS CAMPOS' WHERE codigo = 1; "
              "UPDATE cadastro_cores SET descricao = 'AZUL MARINHO' WHERE codigo = 1");
    // The table is built after the UPDATE, and the lambdas run later still, in the loop, so every
    // case sees the long names and the two-word colour.
    const struct {
        std::function<void()> chama;
        const char* figura;
        // The list's backing array lives as long as this member because the table is initialised
        // as an aggregate. Copying the cases into a container, or giving the struct a constructor,
        // would leave it pointing at destroyed storage.
        std::initializer_list<const char*> esperados;
        // Null means nothing to check. "1899" stands for the zero OLE date, 30/12/1899, which
        // would appear if the missing delivery date were printed as a date.
        const char* ausente = nullptr;
        const char* totalQuantidade = nullptr;  // on the line "TOTAL QTDE. GERAL."
    } casos[] = {
        {[&] { grade(0, "ATAC"); }, "estoque_grade_cor_longa", {"CAMISETA BASICA", "AZUL MARINHO", "37,5000"}},
        {[&] { grade(1, "VAR"); }, "estoque_grade_analitico", {"CAMISETA BASICA", "AZUL", "3,0000", "60,0000"}},
        {[&] { grade(1, "NAO"); }, "estoque_grade_analitico_sem_preco", {"CAMISETA BASICA", "AZUL", "5,0000"}},
        {inventario, "inventario_produto_sem_consumo", {"TOTAL GERAL DO INVENTÁRIO", "112,5000"}, "CONSUMO PRÓPRIO"},
        {[&] { producao(1); }, "pedido_producao_com_conversao", {"PARAFUSO SEXTAVADO 1/4", "MAO DE OBRA"}, "1899",
         "1.000,0000"},
        {[&] { producao(2); }, "pedido_producao_sem_conversao",
         {"PARAFUSO SEXTAVADO 1/4", "MAO DE OBRA", "1 - COMERCIAL DE ALIMENTOS BOA VISTA LTDA",
          "3 - MARIA APARECIDA DOS SANTOS SILVA", "SAO JOSE DOS CAMPOS"},
         nullptr, "1.000,0000"},
    };
    for (const auto& c : casos) {
        // Names the figure in each failure message, since all the cases share the same checks.
        SCOPED_TRACE(c.figura);
        const Previa previa = ImprimeModal(c.chama, c.figura);
        Contem(previa.pdf, c.esperados);
        if (c.ausente) EXPECT_EQ(previa.pdf.find(c.ausente), std::string::npos) << c.ausente;
        if (c.totalQuantidade) {
            // The same figure can stand elsewhere on the page, for instance as the quantity of
            // screws, so only the line with the total's label is searched.
            const auto inicio = previa.pdf.find("TOTAL QTDE. GERAL.");
            // Stops before the cut below: substr with npos as its start would throw.
            ASSERT_NE(inicio, std::string::npos) << previa.pdf;
            // From the label to the end of its line. If the text ends without a newline, npos less
            // the start is still a huge length, and substr stops at the end of the text.
            const std::string linha = previa.pdf.substr(inicio, previa.pdf.find('\n', inicio) - inicio);
            EXPECT_NE(linha.find(c.totalQuantidade), std::string::npos) << linha;
        }
    }
}

} // namespace
