// The measurement of a 2025 goal against a small set of sales, figures
// worked out by hand.
#include "MapeadoresMetasFixture.h"

#include <domain/metas/dtoCotaApuracao.h>
#include <domain/metas/dtoRelatorioMetaVendas.h>

#include <rt/Format.h>

namespace {

std::string Data(const rt::Date& d) { return d.IsZero() ? "" : rt::Format(rt::Variant(d), "dd/mm/yyyy"); }

class MetaVendasApuracaoTest : public MapeadoresMetasTest {
protected:
    void SetUp() override {
        MapeadoresMetasTest::SetUp();
        Db().Exec("INSERT INTO funcionario (codigo, nome) VALUES (10, 'Ana'), (11, 'Beto'), (12, 'Caio'), (13, 'Dani'); "
                  "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'); "
                  "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Bebidas'), ('02', 'Doces'); "
                  "INSERT INTO produto (codigo, descricao, codigo_grupo, codigo_unidade) VALUES "
                  "('P1', 'Suco', '01', 1), ('P2', 'Bala', '02', 1), ('P3', 'Chá', '01', 1); "
                  "INSERT INTO tb_grupo_apresentacao (pk_grupo_apresentacao, nome_grupo_apresentacao, fk_unidade) "
                  "VALUES (7, 'Kits', 1); "
                  "INSERT INTO tb_grupo_apresentacao_produto (pk_grupo_apresentacao_produto, fk_grupo_apresentacao, "
                  "fk_produto) VALUES (1, 7, 'P1'), (2, 7, 'P2')");
        // P1 sold 40 times in the goal: 20 lines of Ana in January, 5 in
        // March, 15 lines of Beto in March.
        Vendas(20, "P1", 10, "2025-01-10", 1, 10);
        Vendas(5, "P1", 10, "2025-03-10", 1, 10);
        Vendas(15, "P1", 11, "2025-03-20", 1, 10);
        Vendas(2, "P2", 10, "2025-02-05", 3, 6);
        Vendas(1, "P2", 13, "2025-03-15", 1, 1000);  // a seller without a quota
        // The year before: 02/01/2024-31/03/2024 and 02/01/2024-31/12/2024.
        Vendas(1, "P1", 10, "2024-01-01", 1, 1000);  // one day before both
        Vendas(1, "P1", 10, "2024-01-02", 1, 7);
        Vendas(1, "P1", 10, "2024-03-31", 1, 3);
        Vendas(1, "P1", 10, "2024-04-01", 1, 50);
        Vendas(1, "P1", 10, "2024-12-31", 1, 20);
    }
    // n sale lines of a seller.
    void Vendas(int n, const char* produto, int vendedor, const char* data, double quantidade, double total) {
        for (int i = 0; i < n; ++i) Venda(++linha, produto, vendedor, data, quantidade, total / quantidade, total);
    }
    // The 2025 goal with January 5 %, February 7 % and March 10 %.
    int32_t Meta2025(ETipoMetaVenda tipo) {
        auto meta = Meta("Meta 2025", Dia(1, 1, 2025), 12);
        meta->TipoMeta = static_cast<int16_t>(tipo);
        EXPECT_TRUE(mapa.SalvarMetaVendas(meta)->Resultado);
        Db().Exec("UPDATE tb_movimento_meta_vendas_periodo SET percentual_meta = CASE nome_periodo WHEN 'JANEIRO' THEN "
                  "5 WHEN 'FEVEREIRO' THEN 7 WHEN 'MARÇO' THEN 10 ELSE 0 END");
        return meta->IdentificadorMeta;
    }
    std::shared_ptr<cDPMetaVendas> Apura(int32_t meta, rt::Date de, rt::Date ate) {
        pedido = std::make_shared<dtoRelatorioMetaVendas>();
        pedido->DPMetaVendas()->IdentificadorMeta = meta;
        pedido->DataInicial = de;
        pedido->DataFinal = ate;
        return mapa.ObterDadosRelatorioMetaVendas(pedido);
    }
    static std::string Vendedores(const cDPMetaVendas& m) {
        return Cada<dtoCotaApuracao>(m.ColecaoCotaVendedores(), [](const dtoCotaApuracao& c) {
            return c.IDCadastro + " " + c.NomeCota + " " + std::to_string(c.IdentificadorCota) + " tipo " +
                   std::to_string(static_cast<int>(c.ETipoCota)) + " " + Data(c.DataInicio) + "-" +
                   Data(c.DataEncerramento) + " cota " + c.PercentualMeta.ToString() + "/" + c.ValorCota.ToString() +
                   " apurado " + c.ValorApurado.ToString() + " % " + c.PercentualMetaPeiodo.ToString() + "/" +
                   c.PercentualMetaAcumulado.ToString() + " vendas " + c.ValorVendaPeriodo.ToString() + "/" +
                   c.ValorVendaAcumulado.ToString() + "/" + c.ValorVendaPeriodoAnterior.ToString() + "/" +
                   c.ValorVendaGeral.ToString() + "/" + c.ValorVendaGeralAnterior.ToString() + " fator " +
                   c.FatorConversao.ToString() + " itens " + std::to_string(c.ColecaoItens()->Count());
        });
    }
    static std::string Itens(const cDPMetaVendas& m, int vendedor) {
        auto c = m.ColecaoCotaVendedores()->ItemAs<dtoCotaApuracao>(rt::Variant(std::to_string(vendedor)));
        if (!c) return "<sem vendedor>";
        return Cada<dtoCotaApuracao>(c->ColecaoItens(), [](const dtoCotaApuracao& i) {
            return i.IDCadastro + " " + i.NomeCota + " " + i.GrupoCota + "/" + i.NomeGrupoCota + " tipo " +
                   std::to_string(static_cast<int>(i.ETipoCota)) + " " + Data(i.DataInicio) + "-" +
                   Data(i.DataEncerramento) + " cota " + i.QuantidadeCota.ToString() + "/" + i.ValorCota.ToString() +
                   " " + i.NomeUnidade + " qtd " + i.QuantidadeApurada.ToString() + " % " +
                   i.PercentualMetaPeiodo.ToString() + "/" + i.PercentualMetaAcumulado.ToString() + "/" +
                   i.PercentualMetaGeral.ToString() + " vendas " + i.ValorVendaPeriodo.ToString() + "/" +
                   i.ValorVendaAcumulado.ToString() + "/" + i.ValorVendaAcumuladoAnterior.ToString() + "/" +
                   i.ValorVendaGeral.ToString() + "/" + i.ValorVendaGeralAnterior.ToString();
        });
    }
    std::shared_ptr<dtoRelatorioMetaVendas> pedido;
    int linha = 0;
};

TEST_F(MetaVendasApuracaoTest, MetaDeProdutosMedidaEmMarco) {
    const int32_t meta = Meta2025(ETipoMetaVenda::produto);
    const int32_t ana = CotaSalva(meta, 10, 650, 65), beto = CotaSalva(meta, 11, 300, 30);
    CotaSalva(meta, 12, 100, 10);  // Caio: a quota and no sale in the goal
    ItemSalvo(ana, "P1", 1, 50, 500);
    ItemSalvo(ana, "P2", 1, 10, 100);
    ItemSalvo(ana, "P3", 1, 5, 50);  // nobody sold it in the goal
    ItemSalvo(ana, "P2", 1, 4, 0);   // no value: no row
    ItemSalvo(beto, "P1", 1, 30, 300);
    ItemDePeriodo(1, "01", 4);
    ItemDePeriodo(2, "01", 6);
    ItemDePeriodo(3, "01", 8);
    ItemDePeriodo(3, "02", 3);
    ItemDePeriodo(4, "01", 9);  // April lies outside the accumulated span

    auto m = Apura(meta, Dia(1, 3, 2025), Dia(31, 3, 2025));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->IdentificadorMeta, meta);
    EXPECT_EQ(m->Nome, "Meta 2025");
    // The store's whole sales in March, whoever sold them.
    EXPECT_EQ(m->ValorApurado.ToString(), "1200");
    EXPECT_EQ(Data(pedido->DPMetaVendas()->DataInicio) + "-" + Data(pedido->DPMetaVendas()->DataEncerramento),
              "01/01/2025-31/12/2025");
    EXPECT_EQ(pedido->DPMetaVendas()->TipoMeta, 0);
    EXPECT_EQ(Vendedores(*m),
              "10 Ana 1 tipo 2 01/03/2025-31/03/2025 cota 65/650 apurado 262 % 0.1/0.22 vendas 50/262/10/262/80 "
              "fator 1 itens 2|"
              "11 Beto 2 tipo 2 01/03/2025-31/03/2025 cota 30/300 apurado 150 % 0.1/0.22 vendas 150/150/0/150/0 "
              "fator 1 itens 1");
    // The quota's quantity once; the quantity this seller sold.
    EXPECT_EQ(Itens(*m, 1),
              "P1 Suco 01/Bebidas tipo 4 01/03/2025-31/03/2025 cota 50/500 UN qtd 25 % 0.08/0.18/0.27 "
              "vendas 50/250/10/250/80|"
              "P2 Bala 02/Doces tipo 4 01/03/2025-31/03/2025 cota 10/100 UN qtd 6 % 0.03/0.03/0.03 "
              "vendas 0/12/0/12/0");
    EXPECT_EQ(Itens(*m, 2),
              "P1 Suco 01/Bebidas tipo 4 01/03/2025-31/03/2025 cota 30/300 UN qtd 15 % 0.08/0.18/0.27 "
              "vendas 150/150/0/150/0");
}

TEST_F(MetaVendasApuracaoTest, SemVendaNoPeriodoAMetaEOsVendedoresFicam) {
    const int32_t meta = Meta2025(ETipoMetaVenda::produto);
    const int32_t ana = CotaSalva(meta, 10, 650, 65);
    ItemSalvo(ana, "P1", 1, 50, 500);
    auto m = Apura(meta, Dia(1, 6, 2025), Dia(30, 6, 2025));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->IdentificadorMeta, meta);
    EXPECT_EQ(m->ValorApurado.ToString(), "0");
    EXPECT_EQ(Vendedores(*m),
              "10 Ana 1 tipo 2 01/06/2025-30/06/2025 cota 65/650 apurado 262 % 0/0.22 vendas 0/262/60/262/80 "
              "fator 1 itens 1");
    EXPECT_EQ(Itens(*m, 1),
              "P1 Suco 01/Bebidas tipo 4 01/06/2025-30/06/2025 cota 50/500 UN qtd 25 % 0/0/0 vendas 0/250/60/250/80");
}

TEST_F(MetaVendasApuracaoTest, GrupoDeApresentacaoSobreDoisGruposDaDuasLinhas) {
    const int32_t meta = Meta2025(ETipoMetaVenda::GrupoApresentacao);
    const int32_t ana = CotaSalva(meta, 10, 650, 65);
    ItemSalvo(ana, "7", 1, 40, 600);
    ItemDePeriodo(3, "7", 10);
    ItemDePeriodo(2, "07", 5);
    auto m = Apura(meta, Dia(1, 3, 2025), Dia(31, 3, 2025));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(pedido->DPMetaVendas()->TipoMeta, 1);
    // One row per product group of the group's products; each carries the
    // figures of the whole presentation group.
    EXPECT_EQ(Itens(*m, 1),
              "7 Kits 01/Bebidas tipo 4 01/03/2025-31/03/2025 cota 40/600 UN qtd 31 % 0.1/0.15/0.15 "
              "vendas 50/262/10/262/80|"
              "7 Kits 02/Doces tipo 4 01/03/2025-31/03/2025 cota 40/600 UN qtd 31 % 0.1/0.15/0.15 "
              "vendas 50/262/10/262/80");
}

// Another store of the database made the same sales under the same
// sequences (its lines keyed apart): the goal is measured by the logged-in
// store's sales only, each line under its own store's header.
TEST_F(MetaVendasApuracaoTest, OutraLojaComAsMesmasVendasNaoEntraNaApuracao) {
    const int32_t produtos = Meta2025(ETipoMetaVenda::produto);
    const int32_t ana = CotaSalva(produtos, 10, 650, 65), beto = CotaSalva(produtos, 11, 300, 30);
    ItemSalvo(ana, "P1", 1, 50, 500);
    ItemSalvo(beto, "P1", 1, 30, 300);
    const int32_t grupos = Meta2025(ETipoMetaVenda::GrupoApresentacao);
    ItemSalvo(CotaSalva(grupos, 10, 650, 65), "7", 1, 40, 600);
    auto apuracao = [&] {
        std::string r;
        for (int32_t meta : {produtos, grupos}) {
            auto m = Apura(meta, Dia(1, 3, 2025), Dia(31, 3, 2025));
            if (!m) return std::string("<nada>");
            r += m->ValorApurado.ToString() + "\n" + Vendedores(*m) + "\n";
            for (int32_t v = 1; v <= m->ColecaoCotaVendedores()->Count(); ++v) r += Itens(*m, v) + "\n";
        }
        return r;
    };
    const std::string soDaLoja = apuracao();
    EXPECT_EQ(soDaLoja.substr(0, soDaLoja.find('\n')), "1200");
    CopiaParaOutraLoja({"movimento_cabecalho_nota_fiscal_saida"});
    CopiaParaOutraLoja("movimento_nota_fiscal_saida", {"pk_codigo"});
    EXPECT_EQ(apuracao(), soDaLoja);
}

TEST_F(MetaVendasApuracaoTest, MetaQueNaoExiste) {
    auto m = Apura(99, Dia(1, 3, 2025), Dia(31, 3, 2025));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->IdentificadorMeta, 0);
    EXPECT_EQ(m->ColecaoCotaVendedores()->Count(), 0);
    EXPECT_TRUE(pedido->DPMetaVendas()->DataInicio.IsZero());
}

}  // namespace
