#include "MapeadoresProducaoFixture.h"

#include <mappers/relatorios/producao/cMapRelatorioPrevisaoInsumo.h>

#include <core/cGerentePersistencia.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/producao/cDPFiltroRelatorioPrevisaoInsumo.h>
#include <domain/producao/cDPPrevisaoInsumos.h>
#include <domain/producao/cDPPrevisaoInsumosSubItens.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/produtos/cDPProduto.h>

#include <rt/Date.h>

#include <functional>
#include <sstream>
#include <string>

namespace {

// Product PA (5 units in order 10, 1 in order 11, both pending in May
// 2024) is made in three stages. Stage 1 is launched in both orders: lines
// of TECIDO (MP1: 2 and 3 in order 10, 4 in order 11). Stages 2 and 3 are
// not launched: per unit of PA they take 2 BOTAO (MP3), 0.5 LINHA (MP2)
// and 1 TECIDO. TECIDO has 10 in stock and a minimum of 5; BOTAO 7 in
// stock; LINHA no stock row and no minimum.
class PrevisaoInsumoTest : public MapeadoresProducaoTest {
protected:
    void SetUp() override {
        MapeadoresProducaoTest::SetUp();
        Db().Exec(
            "INSERT INTO dados_impressora (fk_empresa, decimal_estoque) VALUES (3, 2);"
            "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia) VALUES (1, 'AXL TECIDOS', 'AXL'), "
            "(2, 'BETA 100% ALGODAO', 'BETA'), (3, 'A_L LTDA', 'GAMA');"
            "INSERT INTO tb_marca (pk_marca, descricao) VALUES (1, 'FIO BOM'), (2, 'BOTOES SA');"
            "INSERT INTO grupo (codigo, nome) VALUES ('1', 'TECIDOS'), ('2', 'AVIAMENTOS');"
            "INSERT INTO produto (codigo, descricao, estoque_minimo, codigo_fornecedor, fk_marca, codigo_grupo) VALUES "
            "('MP1', 'TECIDO', 5, 1, 1, '1'), ('MP2', 'LINHA', NULL, 2, 1, '2'), ('MP3', 'BOTAO', 0, 3, 2, '2'), "
            "('PA', 'CAMISA', 0, NULL, NULL, NULL);"
            "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) VALUES (3, 'MP1', 10), (3, 'MP3', 7);"
            "INSERT INTO composicao_produto (empresa, codigo_produto, codigo_etapa, sequencia_etapa, "
            "codigo_composicao, descricao_composicao, unidade_composicao, quantidade_composicao, codigo_custo) VALUES "
            "(3, 'PA', '1', 1, 'MP1', 'TECIDO', 'M', 1, ''), (3, 'PA', '2', 2, 'MP3', 'BOTAO', 'UN', 2, ''), "
            "(3, 'PA', '2', 2, 'MP2', 'LINHA', 'M', 0.5, ''), (3, 'PA', '2', 2, NULL, NULL, NULL, 0, '9'), "
            "(3, 'PA', '3', 3, 'MP1', 'TECIDO', 'M', 1, '');"
            "INSERT INTO movimento_industria (empresa, numero_pedido, codigo_produto, nome_produto, data_pedido, "
            "data_entrega, quantidade, status, status_etapa, tipo_movimento, etapa_atual, sequencia_etapa, codigo_mp, "
            "descricao_mp, unidade_mp, quantidade_mp) VALUES "
            "(3, 10, 'PA', 'CAMISA', '2024-05-10', '2024-05-20', 5, 'P', 'A', 'MP', '1', 1, 'MP1', 'TECIDO', 'M', 2), "
            "(3, 10, 'PA', 'CAMISA', '2024-05-10', '2024-05-20', 5, 'P', 'A', 'MP', '1', 1, 'MP1', 'TECIDO', 'M', 3), "
            "(3, 11, 'PA', 'CAMISA', '2024-05-15', NULL, 1, 'P', 'A', 'MP', '1', 1, 'MP1', 'TECIDO', 'M', 4), "
            // Finished, and out of the period: not pending.
            "(3, 12, 'PA', 'CAMISA', '2024-05-16', NULL, 9, 'F', 'A', 'MP', '1', 1, 'MP1', 'TECIDO', 'M', 100), "
            "(3, 13, 'PA', 'CAMISA', '2024-06-01', NULL, 9, 'P', 'A', 'MP', '1', 1, 'MP1', 'TECIDO', 'M', 100)");
    }
    static std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo> Filtro() {
        auto f = std::make_shared<cDPFiltroRelatorioPrevisaoInsumo>();
        f->DataInicial = rt::DateSerial(2024, 5, 1);
        f->DataFinal = rt::DateSerial(2024, 5, 31);
        return f;
    }
    // "MP1 15/10/5 [10:10,11:5]|..." per raw material.
    static std::string Previsao(const rt::Collection& c) {
        std::ostringstream s;
        for (int32_t i = 1; i <= c.Count(); ++i) {
            auto p = c.ItemAs<cDPPrevisaoInsumos>(rt::Variant(std::to_string(i)));
            s << (i > 1 ? "|" : "") << p->cDPProduto()->Codigo << " " << p->QtdNecessaria().ToDouble() << "/"
              << p->QtdEstoque.ToDouble() << "/" << p->QtdEstoqueMinimo.ToDouble() << " [";
            auto subs = p->colecaoPrevisaoInsumosSubItens();
            for (int32_t j = 1; j <= subs->Count(); ++j) {
                auto sub = subs->ItemAs<cDPPrevisaoInsumosSubItens>(rt::Variant(std::to_string(j)));
                s << (j > 1 ? "," : "") << sub->NumeroPedido << ":" << sub->Quantidade.ToDouble();
            }
            s << "]";
        }
        return s.str();
    }
};

// The stock counted once per raw material (10, not once per order line);
// the needs of the launched lines and of the stages not launched in one
// row (TECIDO 2 + 3 + 4 launched, 5 x 1 + 1 x 1 in stage 3); 5 units x 2
// per unit = 10 BOTAO for order 10; LINHA without stock row or minimum kept
// with 0; each order with what it needs of the raw material.
TEST_F(PrevisaoInsumoTest, NecessidadesContraEstoque) {
    cMapRelatorioPrevisaoInsumo mapa;
    auto filtro = Filtro();
    auto r = mapa.ObterPrevisaoInsumos(filtro);
    ASSERT_TRUE(r);
    EXPECT_EQ(Previsao(*r), "MP1 15/10/5 [10:10,11:5]|MP2 3/0/0 [10:2.5,11:0.5]|MP3 12/7/0 [10:10,11:2]");
    auto tecido = r->ItemAs<cDPPrevisaoInsumos>(rt::Variant("1"));
    EXPECT_EQ(tecido->cDPProduto()->Descricao, "TECIDO");
    EXPECT_EQ(tecido->cDPProduto()->DPUnidade()->Descricao, "M");
    auto pedido = tecido->colecaoPrevisaoInsumosSubItens()->ItemAs<cDPPrevisaoInsumosSubItens>(rt::Variant("1"));
    EXPECT_EQ(pedido->CodigoProdutoFinal, "PA");
    EXPECT_EQ(pedido->DescricaoProdutoFinal, "CAMISA");
    EXPECT_EQ(pedido->DataEmissao, rt::DateSerial(2024, 5, 10));
    EXPECT_EQ(pedido->DataEntrega, rt::DateSerial(2024, 5, 20));
    auto semEntrega = tecido->colecaoPrevisaoInsumosSubItens()->ItemAs<cDPPrevisaoInsumosSubItens>(rt::Variant("2"));
    EXPECT_TRUE(semEntrega->DataEntrega.IsZero());

    // A second forecast on the same mapper is a collection of its own.
    auto segunda = mapa.ObterPrevisaoInsumos(filtro);
    ASSERT_TRUE(segunda);
    EXPECT_EQ(segunda->Count(), 3);
}

// Store 4 of the same database has its own pending order 10 and its own
// stock of the raw materials: neither enters store 3's forecast.
TEST_F(PrevisaoInsumoTest, PedidosEEstoqueDaPropriaLoja) {
    Db().Exec("INSERT INTO estoque (empresa, codigo_do_produto, quantidade) VALUES (4, 'MP1', 500), (4, 'MP2', 40); "
              "INSERT INTO composicao_produto (empresa, codigo_produto, codigo_etapa, sequencia_etapa, "
              "codigo_composicao, descricao_composicao, unidade_composicao, quantidade_composicao, codigo_custo) "
              "VALUES (4, 'PA', '2', 2, 'MP3', 'BOTAO', 'UN', 8, ''); "
              "INSERT INTO movimento_industria (empresa, numero_pedido, codigo_produto, nome_produto, data_pedido, "
              "quantidade, status, status_etapa, tipo_movimento, etapa_atual, sequencia_etapa, codigo_mp, descricao_mp, "
              "unidade_mp, quantidade_mp) VALUES (4, 10, 'PA', 'CAMISA', '2024-05-10', 3, 'P', 'A', 'MP', '1', 1, "
              "'MP1', 'TECIDO', 'M', 50)");
    auto filtro = Filtro();
    auto r = cMapRelatorioPrevisaoInsumo().ObterPrevisaoInsumos(filtro);
    ASSERT_TRUE(r);
    EXPECT_EQ(Previsao(*r), "MP1 15/10/5 [10:10,11:5]|MP2 3/0/0 [10:2.5,11:0.5]|MP3 12/7/0 [10:10,11:2]");
}

// Two orders that need the same of a component each count: order 14 is a
// copy of order 11 (1 unit, TECIDO 4 launched), so BOTAO needs 10 + 2 + 2.
TEST_F(PrevisaoInsumoTest, PedidosIguaisContamCadaUm) {
    Db().Exec("INSERT INTO movimento_industria (empresa, numero_pedido, codigo_produto, nome_produto, data_pedido, "
              "quantidade, status, status_etapa, tipo_movimento, etapa_atual, sequencia_etapa, codigo_mp, descricao_mp, "
              "unidade_mp, quantidade_mp) VALUES (3, 14, 'PA', 'CAMISA', '2024-05-15', 1, 'P', 'A', 'MP', '1', 1, "
              "'MP1', 'TECIDO', 'M', 4)");
    auto filtro = Filtro();
    auto r = cMapRelatorioPrevisaoInsumo().ObterPrevisaoInsumos(filtro);
    ASSERT_TRUE(r);
    EXPECT_EQ(Previsao(*r), "MP1 20/10/5 [10:10,11:5,14:5]|MP2 3.5/0/0 [10:2.5,11:0.5,14:0.5]|"
                            "MP3 14/7/0 [10:10,11:2,14:2]");
}

// The filter's lists restrict the raw materials (in both branches) and the
// orders; a stage all of whose orders launched it gives nothing of the
// second branch; an unset date gives an empty forecast.
TEST_F(PrevisaoInsumoTest, FiltrosDaPrevisao) {
    struct Caso {
        const char* nome;
        std::function<void(cDPFiltroRelatorioPrevisaoInsumo&)> prepara;
        const char* esperado;
    };
    const auto produto = [](const char* codigo) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = codigo;
        return rt::Variant(rt::ObjectPtr(p));
    };
    const Caso casos[] = {
        {"produto", [&](auto& f) { f.colecaoProdutos()->Add(produto("MP3")); }, "MP3 12/7/0 [10:10,11:2]"},
        {"fornecedor",
         [](auto& f) {
             auto s = std::make_shared<cDPfornecedor>();
             s->Codigo = 2;
             f.colecaoFornecedor()->Add(rt::Variant(rt::ObjectPtr(s)));
         },
         "MP2 3/0/0 [10:2.5,11:0.5]"},
        {"pedido", [](auto& f) { f.colecaoNumeroPedidos()->Add(rt::Variant(int32_t{11})); },
         "MP1 5/10/5 [11:5]|MP2 0.5/0/0 [11:0.5]|MP3 2/7/0 [11:2]"},
        {"marca",
         [](auto& f) {
             auto m = std::make_shared<cDPMarca>();
             m->Codigo = 2;
             f.colecaoMarcas()->Add(rt::Variant(rt::ObjectPtr(m)));
         },
         "MP3 12/7/0 [10:10,11:2]"},
        {"grupo",
         [](auto& f) {
             auto g = std::make_shared<cDPGrupo>();
             g->Codigo = "1";
             f.colecaoGrupo()->Add(rt::Variant(rt::ObjectPtr(g)));
         },
         "MP1 15/10/5 [10:10,11:5]"},
        {"sem data", [](auto& f) { f.DataFinal = rt::Date(); }, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto filtro = Filtro();
        c.prepara(*filtro);
        auto r = cMapRelatorioPrevisaoInsumo().ObterPrevisaoInsumos(filtro);
        ASSERT_TRUE(r);
        EXPECT_EQ(Previsao(*r), c.esperado);
    }
    // Stages 2 and 3 launched by both orders: only the launched lines count.
    Db().Exec("UPDATE composicao_produto SET codigo_etapa = '1', sequencia_etapa = 1");
    auto filtro = Filtro();
    auto r = cMapRelatorioPrevisaoInsumo().ObterPrevisaoInsumos(filtro);
    ASSERT_TRUE(r);
    EXPECT_EQ(Previsao(*r), "MP1 9/10/5 [10:5,11:4]");
}

// Amounts rounded to the stock decimals, halves away from zero: 1.005
// needed reads 1.01 with two decimals.
TEST_F(PrevisaoInsumoTest, ArredondaNasCasasDoEstoque) {
    Db().Exec(
        "DELETE FROM movimento_industria WHERE numero_pedido <> 11;"
        "UPDATE composicao_produto SET quantidade_composicao = 1.005 WHERE codigo_composicao = 'MP3';"
        "UPDATE estoque SET quantidade = 2.125 WHERE codigo_do_produto = 'MP3'");
    auto filtro = Filtro();
    filtro->colecaoProdutos()->Add(rt::Variant(rt::ObjectPtr([] {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = "MP3";
        return p;
    }())));
    auto r = cMapRelatorioPrevisaoInsumo().ObterPrevisaoInsumos(filtro);
    ASSERT_TRUE(r);
    auto botao = r->ItemAs<cDPPrevisaoInsumos>(rt::Variant("1"));
    EXPECT_EQ(botao->QtdNecessaria(), rt::Currency::Parse("1.01"));
    EXPECT_EQ(botao->QtdEstoque, rt::Currency::Parse("2.13"));
}

// The lookups: code compared as the registration keeps it (product codes
// as text, supplier and brand codes as numbers), text by "Igual",
// "Contem", "Inicia", "Termina" with a typed % or _ matching only itself;
// a word the field does not take, a supplier code that is no number and an
// unknown supplier field are refused with a report.
TEST_F(PrevisaoInsumoTest, Pesquisas) {
    using Pesquisa = std::function<std::shared_ptr<rt::Collection>(cMapRelatorioPrevisaoInsumo&,
                                                                   std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>&)>;
    const Pesquisa produtos = [](auto& m, auto& f) { return m.ObterProdutos(f); };
    const Pesquisa fornecedores = [](auto& m, auto& f) { return m.ObterFornecedores(f); };
    const Pesquisa marcas = [](auto& m, auto& f) { return m.ObterMarcas(f); };
    const Pesquisa grupos = [](auto& m, auto& f) { return m.ObterGrupos(f); };
    const auto codigos = [](const rt::Collection& c) {
        std::string s;
        for (const auto& v : c) {
            auto o = v.AsObject<rt::Object>();
            std::string codigo;
            if (auto p = std::dynamic_pointer_cast<cDPProduto>(o)) codigo = p->Codigo + "=" + p->Descricao;
            if (auto f = std::dynamic_pointer_cast<cDPfornecedor>(o))
                codigo = std::to_string(f->Codigo) + "=" + f->DPPessoa()->RazaoSocial;
            if (auto m = std::dynamic_pointer_cast<cDPMarca>(o))
                codigo = std::to_string(m->Codigo) + "=" + m->Descricao;
            if (auto g = std::dynamic_pointer_cast<cDPGrupo>(o)) codigo = g->Codigo + "=" + g->Nome;
            s += (s.empty() ? "" : ",") + codigo;
        }
        return s;
    };
    struct Caso {
        const Pesquisa* pesquisa;
        const char* campo;
        const char* criterio;
        const char* condicao;
        const char* esperado;  // nullptr: refused
    };
    const Caso casos[] = {
        {&fornecedores, "Razao Social", "Inicia", "AXL", "1=AXL TECIDOS"},
        {&fornecedores, "Razao Social", "Termina", "ALGODAO", "2=BETA 100% ALGODAO"},
        {&fornecedores, "Razao Social", "Contem", "A_L", "3=A_L LTDA"},
        {&fornecedores, "Razao Social", "Contem", "0%", "2=BETA 100% ALGODAO"},
        {&fornecedores, "Nome Fantasia", "Igual", "GAMA", "3=A_L LTDA"},
        {&fornecedores, "Codigo", "Maior", "1", "2=BETA 100% ALGODAO,3=A_L LTDA"},
        {&fornecedores, "Codigo", "Igual", "2 OR 1=1", nullptr},
        {&fornecedores, "Cidade", "Igual", "X", nullptr},
        {&fornecedores, "Razao Social", "Maior", "A", nullptr},
        {&produtos, "Codigo", "Maior", "MP2", "MP3=BOTAO,PA=CAMISA"},
        {&produtos, "Descricao", "Contem", "ECI", "MP1=TECIDO"},
        {&produtos, "Codigo", "Contem", "MP", nullptr},
        {&marcas, "Descricao", "Termina", "SA", "2=BOTOES SA"},
        {&marcas, "Codigo", "Menor", "2", "1=FIO BOM"},
        {&marcas, "Codigo", "Igual", "x", nullptr},
        {&grupos, "Nome", "Inicia", "AVI", "2=AVIAMENTOS"},
        {&grupos, "Codigo", "Igual", "1", "1=TECIDOS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.criterio + " " + c.condicao);
        auto filtro = Filtro();
        filtro->Campo = c.campo;
        filtro->Criterio = c.criterio;
        filtro->Condicao = c.condicao;
        // Refused: reported under the class's name (and, for a number that
        // is none, by the condition builder first).
        if (!c.esperado) caixas->ExpectInputBox("").ExpectInputBox("");
        cMapRelatorioPrevisaoInsumo mapa;
        auto r = (*c.pesquisa)(mapa, filtro);
        if (!c.esperado) {
            EXPECT_FALSE(r);
            EXPECT_NE(caixas->LastBox().prompt.find("Origem: cMapRelatorioPrevisaoInsumo\r\n"), std::string::npos)
                << caixas->LastBox().prompt;
            caixas->Clear();
            continue;
        }
        ASSERT_TRUE(r);
        EXPECT_EQ(codigos(*r), c.esperado);
    }
}

// The company of the header; an empty one for an unknown code. A level the
// caller holds on the connection is left as it was.
TEST_F(PrevisaoInsumoTest, DadosDaEmpresaNaoTomamONivelDoChamador) {
    Db().Exec(
        "INSERT INTO empresas (codigo, nome, cgc, email, telefone, logradouro, numero, cep, complemento) VALUES "
        "(3, 'Loja Tres', '123', 'loja@x.com', '4133', 'Rua XV', '10', '80000000', 'sala 2')");
    cGerentePersistencia chamador;
    chamador.AbrirConexao(true);
    const int16_t nivel = Nivel();
    cMapRelatorioPrevisaoInsumo mapa;
    int32_t codigo = 3, outro = 9;
    auto e = mapa.ObterDadosEmpresa(codigo);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Nome, "Loja Tres");
    EXPECT_EQ(e->Email, "loja@x.com");
    EXPECT_EQ(e->Complemento, "sala 2");
    EXPECT_EQ(e->CEP, "80000000");
    auto vazia = mapa.ObterDadosEmpresa(outro);
    ASSERT_TRUE(vazia);
    EXPECT_EQ(vazia->Nome, "");
    auto filtro = Filtro();
    ASSERT_TRUE(mapa.ObterPrevisaoInsumos(filtro));
    filtro->Campo = "Codigo";
    filtro->Criterio = "Igual";
    filtro->Condicao = "MP1";
    ASSERT_TRUE(mapa.ObterProdutos(filtro));
    EXPECT_EQ(Nivel(), nivel);
    EXPECT_TRUE(Publicado());
    chamador.FechaConexao();
}

}  // namespace
