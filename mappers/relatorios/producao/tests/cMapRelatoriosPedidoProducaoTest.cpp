#include "MapeadoresProducaoFixture.h"

#include <mappers/relatorios/producao/cMapRelatoriosPedidoProducao.h>

#include <domain/documentos/cDPControleExpedicao.h>
#include <domain/documentos/cDPPedidoDados.h>
#include <domain/producao/cDPPedidoProducao.h>
#include <domain/producao/cDPProducaoCliente.h>
#include <domain/producao/cDPProducaoCustos.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/producao/cDPProducaoEtapas.h>
#include <domain/producao/cDPProducaoItens.h>
#include <domain/producao/cDPProducaoProduto.h>
#include <domain/producao/cDPProducaoTecnico.h>
#include <domain/producao/cDPProducaoVendedor.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPProduto.h>

#include <rt/Date.h>
#include <rt/Format.h>

namespace {

// Order 77 of company 3 makes product 50 in two stages: cutting (raw
// material 701, 10 units, with its lot) and sewing (a cost line only).
class PedidoProducaoTest : public MapeadoresProducaoTest {
protected:
    void SetUp() override {
        MapeadoresProducaoTest::SetUp();
        Db().Exec(
            "INSERT INTO produto (codigo, descricao) VALUES ('50', 'CAMISA'), ('701', 'TECIDO'), ('702', 'BOTAO');"
            "INSERT INTO cadastro_etapas (codigo, descricao, observacoes) VALUES ('1', 'CORTE', 'mesa 2'), "
            "('2', 'COSTURA', NULL);"
            "INSERT INTO composicao_produto (empresa, codigo_produto, codigo_etapa, sequencia_etapa, codigo_custo, "
            "quantidade_custo) VALUES (3, '50', '1', 1, '', 0), (3, '50', '2', 2, '11', 1.5), "
            // Another product with the same stage and cost item.
            "(3, '60', '2', 1, '11', 9);"
            "INSERT INTO movimento_industria (empresa, numero_pedido, codigo_produto, etapa_atual, tipo_movimento, "
            "codigo_mp, descricao_mp, unidade_mp, quantidade_mp, custo_mp, qtd_perda, qtd_sobra, "
            "quantidade_composicao, codigo_custo, descricao_custo, unidade_custo, quantidade_custo, custo_custo, "
            "quantidade) VALUES "
            "(3, 77, '50', '1', 'MP', '701', 'TECIDO', 'M', 10, 3, 0.5, 0.25, 9, NULL, NULL, NULL, 0, 0, 4), "
            "(3, 77, '50', '2', 'CU', '', NULL, NULL, 0, 0, 0, 0, 0, '11', 'MAO DE OBRA', 'H', 2, 20, 4);"
            "INSERT INTO movimento_lote (empresa, codigo_produto, numero_pedido, sequencia, numero_lote, qtde_entrada, "
            "qtde_saida, data_vencimento, status) VALUES "
            "(3, '50', 77, 77, 'L-PA', 4, 0, '2025-01-31', 'I'), (3, '701', 77, 77, 'L-MP', 0, 10, '2024-12-31', 'SI'), "
            "(3, '702', 77, 77, 'L-OUTRO', 0, 3, NULL, 'SI'), (3, '701', 78, 78, 'L-78', 0, 1, NULL, 'SI');"
            "INSERT INTO cadastro_cidades (codigo, cidade) VALUES (9, 'Ponta Grossa');"
            "INSERT INTO funcionario (codigo, nome, cargo, endereco, bairro, codigo_cidade, cep, uf, cpf, identidade) "
            "VALUES (5, 'Ana', 'TECNICA', 'Rua A', 'Uvaranas', 9, '84000000', 'PR', '111', 'RG1'), "
            "(6, 'Beto', 'VENDEDOR', 'Rua B', 'Oficinas', NULL, '84000001', 'PR', '222', 'RG2');"
            "INSERT INTO cliente (codigo, razao_social, endereco, bairro, cidade, uf, cep, cgc, identidade) VALUES "
            "(8, 'Cliente Oito', 'Av C', 'Jardim', 'Castro', 'PR', '84100000', '333', 'RG3')");
    }
    std::shared_ptr<cDPPedidoDados> Dados(double produzido) {
        auto d = std::make_shared<cDPPedidoDados>();
        d->Empresa()->NumeroPedido = 77;
        d->Empresa()->StatusPedido = "A";
        d->Produto()->CodigoProduto = 50;
        d->Produto()->QtdeProducao = produzido;
        d->Cliente()->CodigoCliente = 8;
        d->Cliente()->NomeCliente = "Nome Digitado";
        d->Tecnico()->CodigoTecnico = 5;
        d->Tecnico()->NomeTecnico = "Ana";
        d->Vendedor()->CodigoVendedor = 6;
        d->Vendedor()->NomeVendedor = "Beto";
        d->TotalQuantidade = 2.00005;
        d->TotalQuantidadeUnit = -1.23455;
        d->TotalCusto = 30;
        d->CidadeEmpresa = "Curitiba";
        return d;
    }
    std::shared_ptr<cDPPedidoProducao> Ordem(cMapRelatoriosPedidoProducao& mapa, double produzido, int16_t analitico,
                                             int16_t metodo) {
        auto dados = Dados(produzido);
        auto empresa = Empresa();
        return mapa.ObterRelatorioPedidoProducao(dados, empresa, analitico, metodo);
    }
    static std::shared_ptr<cDPProducaoItens> Linha(const cDPPedidoProducao& r) {
        return r.Etapas()
            ->ItemAs<cDPProducaoEtapas>(rt::Variant("1"))
            ->ItensProducao()
            ->ItemAs<cDPProducaoItens>(rt::Variant("1"));
    }
};

// The raw-material line by production method and analytic switch: per unit
// (method 1) 10 units for 4 produced are 2.5, for 0 produced 0 (and the
// printout is still made); properties a mode does not set stay 0.
TEST_F(PedidoProducaoTest, QuantidadesPorMetodo) {
    struct Caso {
        double produzido;
        int16_t analitico, metodo;
        double quantidade, composicao, diferenca, perda, sobra, custo;
    };
    for (const Caso& c : {Caso{4, 1, 1, 2.5, 0, 0, 0.5, 0.25, 30}, Caso{4, 0, 1, 2.5, 10, 0, 0, 0, 0},
                          Caso{0, 1, 1, 0, 0, 0, 0.5, 0.25, 30}, Caso{0, 0, 1, 0, 10, 0, 0, 0, 0},
                          Caso{4, 1, 2, 10, 0, 0, 0.5, 0.25, 30}, Caso{4, 0, 2, 10, 9, 1, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.produzido << "/" << c.analitico << "/" << c.metodo);
        cMapRelatoriosPedidoProducao mapa;
        auto r = Ordem(mapa, c.produzido, c.analitico, c.metodo);
        ASSERT_TRUE(r);
        auto l = Linha(*r);
        EXPECT_EQ(l->CodigoProduto, 701);
        EXPECT_EQ(l->DescricaoProduto, "TECIDO");
        EXPECT_EQ(l->Unidade, "M");
        EXPECT_DOUBLE_EQ(l->Quantidade, c.quantidade);
        EXPECT_DOUBLE_EQ(l->QuantidadeComposicao, c.composicao);
        EXPECT_DOUBLE_EQ(l->Diferenca, c.diferenca);
        EXPECT_DOUBLE_EQ(l->QuantidadePerda, c.perda);
        EXPECT_DOUBLE_EQ(l->QuantidadeSobra, c.sobra);
        EXPECT_DOUBLE_EQ(l->TotalCusto, c.custo);
    }
}

// A stage registered without a description is named by its code alone
// ("ETAPA:2" on the printout, not "ETAPA:2-"); the other keeps its name.
TEST_F(PedidoProducaoTest, EtapaSemDescricaoSoOCodigo) {
    Db().Exec("UPDATE cadastro_etapas SET descricao = NULL WHERE codigo = '2'");
    cMapRelatoriosPedidoProducao mapa;
    auto r = Ordem(mapa, 4, 1, 2);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Etapas()->Count(), 2);
    EXPECT_EQ(r->Etapas()->ItemAs<cDPProducaoEtapas>(rt::Variant("1"))->NomeEtapa, "1-CORTE");
    EXPECT_EQ(r->Etapas()->ItemAs<cDPProducaoEtapas>(rt::Variant("2"))->NomeEtapa, "2");
}

// The whole printout: the lots produced, the stages in order with the raw
// material's own lots of this order, the cost line of the order's product
// only (quantity x unit cost), a stage without raw material listed with no
// lines; the client, technician and seller; totals at four decimals,
// halves away from zero.
TEST_F(PedidoProducaoTest, OrdemDeProducao) {
    cMapRelatoriosPedidoProducao mapa;
    auto r = Ordem(mapa, 4, 1, 2);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->LotePrincipal);
    ASSERT_EQ(r->LotePrincipal->Count(), 1);
    auto pa = r->LotePrincipal->ItemAs<cDPLote>(rt::Variant("1"));
    EXPECT_EQ(pa->NumeroLote, "L-PA");
    EXPECT_EQ(pa->Quantidade, rt::Currency(4));
    EXPECT_EQ(pa->DataVencimento, rt::DateSerial(2025, 1, 31));

    ASSERT_EQ(r->Etapas()->Count(), 2);
    auto corte = r->Etapas()->ItemAs<cDPProducaoEtapas>(rt::Variant("1"));
    EXPECT_EQ(corte->NomeEtapa, "1-CORTE");
    EXPECT_EQ(corte->Observacao, "mesa 2");
    EXPECT_EQ(corte->CustosProducao()->Count(), 0);
    auto lotes = Linha(*r)->Lotes;
    ASSERT_TRUE(lotes);
    ASSERT_EQ(lotes->Count(), 1);
    EXPECT_EQ(lotes->ItemAs<cDPLote>(rt::Variant("1"))->NumeroLote, "L-MP");
    EXPECT_EQ(lotes->ItemAs<cDPLote>(rt::Variant("1"))->Quantidade, rt::Currency(10));

    auto costura = r->Etapas()->ItemAs<cDPProducaoEtapas>(rt::Variant("2"));
    EXPECT_EQ(costura->NomeEtapa, "2-COSTURA");
    EXPECT_EQ(costura->ItensProducao()->Count(), 0);
    ASSERT_EQ(costura->CustosProducao()->Count(), 1);
    auto custo = costura->CustosProducao()->ItemAs<cDPProducaoCustos>(rt::Variant("1"));
    EXPECT_EQ(custo->CodigoCusto, 11);
    EXPECT_EQ(custo->DescricaoCusto, "MAO DE OBRA");
    EXPECT_DOUBLE_EQ(custo->QuantidadeCusto, 1.5);
    EXPECT_DOUBLE_EQ(custo->QuantidadeComposicao, 2);
    EXPECT_DOUBLE_EQ(custo->Custo, 20);
    EXPECT_DOUBLE_EQ(custo->CustoTotal, 80);

    auto dados = r->DPPedidoDados();
    EXPECT_EQ(dados->Empresa()->EnderecoEmpresa, "Rua XV - 10, Centro, Curitiba,PR");
    EXPECT_EQ(dados->Empresa()->NumeroPedido, 77);
    EXPECT_EQ(dados->Empresa()->StatusPedido, "A");
    EXPECT_EQ(dados->Empresa()->InscricaoEstadual, "9012");
    EXPECT_EQ(dados->Cliente()->NomeCliente, "Nome Digitado");
    EXPECT_EQ(dados->Cliente()->CidadeCliente, "Castro");
    EXPECT_EQ(dados->Cliente()->CPF, "333");
    EXPECT_EQ(dados->Tecnico()->CidadeTecnico, "Ponta Grossa");
    EXPECT_EQ(dados->Tecnico()->CargoTecnico, "TECNICA");
    EXPECT_EQ(dados->Vendedor()->NomeVendedor, "Beto");
    EXPECT_EQ(dados->Vendedor()->EnderecoVendedor, "Rua B");
    EXPECT_EQ(dados->Vendedor()->CidadeVendedor, "");
    EXPECT_EQ(dados->Produto()->CodigoProduto, 50);
    EXPECT_EQ(dados->CidadeEmpresa, "Curitiba");
    EXPECT_DOUBLE_EQ(dados->TotalQuantidade, 2.0001);
    EXPECT_DOUBLE_EQ(dados->TotalQuantidadeUnit, -1.2346);
    EXPECT_DOUBLE_EQ(dados->TotalCusto, 30);
}

// A second printout on the same mapper is a result of its own.
TEST_F(PedidoProducaoTest, SegundaChamadaNaoSoma) {
    cMapRelatoriosPedidoProducao mapa;
    auto primeira = Ordem(mapa, 4, 1, 2);
    auto segunda = Ordem(mapa, 4, 1, 2);
    ASSERT_TRUE(primeira && segunda);
    EXPECT_EQ(segunda->Etapas()->Count(), 2);
    EXPECT_EQ(segunda->LotePrincipal->Count(), 1);
    EXPECT_EQ(primeira->Etapas()->Count(), 2);
}

// The dispatch control: "I" the lots the order produced, "SI" the lots of
// its raw materials only (702 is no raw material of the order); the
// client from its row; the address with " - " before the state. A client
// code without a row gives an empty client and the lots still print.
TEST_F(PedidoProducaoTest, ControleDeExpedicao) {
    struct Caso {
        const char* tipo;
        const char* lote;
        const char* produto;
        const char* descricao;
        int quantidade;
    };
    for (const Caso& c : {Caso{"I", "L-PA", "50", "CAMISA", 4}, Caso{"SI", "L-MP", "701", "TECIDO", 10}}) {
        SCOPED_TRACE(c.tipo);
        cMapRelatoriosPedidoProducao mapa;
        std::string numero = "77", tipo = c.tipo;
        rt::Date dia = rt::DateSerial(2024, 6, 1);
        auto empresa = Empresa();
        int32_t produto = 0, cliente = 8;
        auto r = mapa.ObterRelatorioControleExpedicao(numero, dia, empresa, produto, cliente, tipo);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->Itens()->Count(), 1);
        auto lote = r->Itens()->ItemAs<cDPLote>(rt::Variant("1"));
        EXPECT_EQ(lote->NumeroLote, c.lote);
        EXPECT_EQ(lote->DPProduto()->Codigo, c.produto);
        EXPECT_EQ(lote->DPProduto()->Descricao, c.descricao);
        EXPECT_EQ(lote->Quantidade, rt::Currency(c.quantidade));
        EXPECT_EQ(r->Cliente()->CodigoCliente, 8);
        EXPECT_EQ(r->Cliente()->NomeCliente, "Cliente Oito");
        EXPECT_EQ(r->Cliente()->RG, "RG3");
        EXPECT_EQ(r->Empresa()->EnderecoEmpresa, "Rua XV - 10, Centro, Curitiba - PR");
        EXPECT_EQ(r->Empresa()->NumeroPedido, 77);
        EXPECT_EQ(r->CidadeEmpresa, "Curitiba");
        EXPECT_EQ(r->DataRelatorio, dia);
        EXPECT_EQ(r->TipoMovimento, c.tipo);
    }
    cMapRelatoriosPedidoProducao mapa;
    std::string numero = "77", tipo = "SI";
    rt::Date dia;
    auto empresa = Empresa();
    int32_t produto = 0, semCliente = 99;
    auto r = mapa.ObterRelatorioControleExpedicao(numero, dia, empresa, produto, semCliente, tipo);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Itens()->Count(), 1);
    EXPECT_EQ(r->Cliente()->CodigoCliente, 0);
    EXPECT_EQ(r->Cliente()->NomeCliente, "");
}

// Store 4's order 77 uses raw material 702: its lots show in store 4's
// dispatch control, never in store 3's; every kind, for both stores, runs
// without a database error.
TEST_F(PedidoProducaoTest, ControleDeExpedicaoDaLoja) {
    Db().Exec("INSERT INTO movimento_industria (empresa, numero_pedido, codigo_produto, etapa_atual, tipo_movimento, "
              "codigo_mp, quantidade_mp, quantidade) VALUES (4, 77, '60', '1', 'MP', '702', 3, 1);"
              "INSERT INTO movimento_lote (empresa, codigo_produto, numero_pedido, sequencia, numero_lote, qtde_saida, "
              "status) VALUES (4, '702', 77, 77, 'L-OUTRO', 3, 'SI')");
    struct Caso {
        int32_t empresa;
        const char* tipo;
        const char* lotes;
    };
    for (const Caso& c : {Caso{3, "SI", "L-MP"}, Caso{4, "SI", "L-OUTRO"}, Caso{3, "I", "L-PA"}, Caso{4, "I", ""}}) {
        SCOPED_TRACE(std::to_string(c.empresa) + " " + c.tipo);
        cMapRelatoriosPedidoProducao mapa;
        std::string numero = "77", tipo = c.tipo;
        rt::Date dia = rt::DateSerial(2024, 6, 1);
        auto empresa = Empresa();
        empresa->Codigo = c.empresa;
        int32_t produto = 0, cliente = 8;
        caixas->Clear();
        auto r = mapa.ObterRelatorioControleExpedicao(numero, dia, empresa, produto, cliente, tipo);
        ASSERT_TRUE(r);
        std::string lotes;
        for (int32_t i = 1; i <= r->Itens()->Count(); ++i)
            lotes += (i > 1 ? "," : "") + r->Itens()->ItemAs<cDPLote>(rt::Variant(std::to_string(i)))->NumeroLote;
        EXPECT_EQ(lotes, c.lotes);
        EXPECT_EQ(caixas->Boxes().size(), 0u);
    }
}

// Store 4 has an order 77 of its own for the same product, with the same
// stages, raw material and lot numbers, at other quantities and expiry
// dates: store 3's order printout and dispatch control list store 3's lots
// only.
TEST_F(PedidoProducaoTest, LotesDaLojaDoPedido) {
    CopiaParaOutraLoja({"composicao_produto", "movimento_industria", "movimento_lote"});
    Db().Exec("UPDATE movimento_lote SET qtde_entrada = qtde_entrada * 100, qtde_saida = qtde_saida * 100, "
              "data_vencimento = '2030-06-30' WHERE empresa = 4");
    auto descreve = [](const rt::Collection* lotes) {
        std::string r;
        for (int32_t i = 1; lotes && i <= lotes->Count(); ++i) {
            auto lote = lotes->ItemAs<cDPLote>(rt::Variant(std::to_string(i)));
            r += (i > 1 ? "|" : "") + lote->NumeroLote + " " + rt::Format(rt::Variant(lote->Quantidade), "0.00") +
                 " " + rt::Format(rt::Variant(lote->DataVencimento), "dd/mm/yyyy");
        }
        return r;
    };

    cMapRelatoriosPedidoProducao ordem;
    auto r = Ordem(ordem, 4, 1, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(descreve(r->LotePrincipal.get()), "L-PA 4,00 31/01/2025");
    EXPECT_EQ(descreve(Linha(*r)->Lotes.get()), "L-MP 10,00 31/12/2024");

    for (const auto& [tipo, esperado] : {std::pair<std::string, std::string>{"I", "L-PA 4,00 31/01/2025"},
                                         {"SI", "L-MP 10,00 31/12/2024"}}) {
        SCOPED_TRACE(tipo);
        cMapRelatoriosPedidoProducao controle;
        std::string numero = "77", t = tipo;
        rt::Date dia = rt::DateSerial(2024, 6, 1);
        auto empresa = Empresa();
        int32_t produto = 0, cliente = 8;
        auto c = controle.ObterRelatorioControleExpedicao(numero, dia, empresa, produto, cliente, t);
        ASSERT_TRUE(c);
        EXPECT_EQ(descreve(c->Itens().get()), esperado);
    }
}

// A company without a street, a number, a district, a city or a state: the
// order and the dispatch control print the parts it has, each separator
// only between two of them, never "Centro, ,SP" or "100, Centro,  - SP".
TEST_F(PedidoProducaoTest, EnderecoDaEmpresaSoComAsPartesQueTem) {
    const struct {
        PartesDoEndereco partes;
        const char* impresso;
    } casos[] = {
        {{"Rua XV", "10", "Centro", "", "SP"}, "Rua XV - 10, Centro, SP"},
        {{"", "100", "Centro", "", "SP"}, "100, Centro, SP"},
        {{"Rua XV", "", "", "Curitiba", ""}, "Rua XV, Curitiba"},
        {{"", "", "", "", ""}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.impresso);
        auto empresa = Empresa(c.partes);
        cMapRelatoriosPedidoProducao ordem;
        auto dados = Dados(4);
        int16_t analitico = 1, metodo = 2;
        auto r = ordem.ObterRelatorioPedidoProducao(dados, empresa, analitico, metodo);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->DPPedidoDados()->Empresa()->EnderecoEmpresa, c.impresso);
        cMapRelatoriosPedidoProducao controle;
        std::string numero = "77", tipo = "I";
        rt::Date dia = rt::DateSerial(2024, 6, 1);
        int32_t produto = 0, cliente = 8;
        auto e = controle.ObterRelatorioControleExpedicao(numero, dia, empresa, produto, cliente, tipo);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Empresa()->EnderecoEmpresa, c.impresso);
    }
}

// An order number that is not digits and an unknown kind are refused
// (reported): no printout.
TEST_F(PedidoProducaoTest, ControleDeExpedicaoRecusado) {
    for (const auto& [numero, tipo] : {std::pair<std::string, std::string>{"77 OR 1=1", "I"}, {"", "I"}, {"77", "X"}}) {
        SCOPED_TRACE(numero + "/" + tipo);
        caixas->ExpectInputBox("");
        cMapRelatoriosPedidoProducao mapa;
        std::string n = numero, t = tipo;
        rt::Date dia;
        auto empresa = Empresa();
        int32_t produto = 0, cliente = 8;
        EXPECT_FALSE(mapa.ObterRelatorioControleExpedicao(n, dia, empresa, produto, cliente, t));
    }
}

}  // namespace
