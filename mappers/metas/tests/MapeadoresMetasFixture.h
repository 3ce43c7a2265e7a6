/*
 * Gives each goal test emptied tables and short helpers to fill them. Meta, Vendedor and Item
 * build objects in memory, while CotaSalva, ItemSalvo and ItemDePeriodo save through the mapper
 * and Venda inserts sales by plain SQL. Keys tie the steps together: CotaSalva needs the key of a
 * goal and returns the one that ItemSalvo takes. Cada then turns a returned collection into one
 * text that a test can compare.
 */
#pragma once
// The mapper test base with the goal tables and what the goals read
// (groups, products, units, employees, presentation groups, sales) emptied,
// and the goal and quota objects the tests build.

#include <mappers/metas/cMapMetaVendas.h>
#include <mappers/testing/MapeadoresTest.h>

#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPMetaVendasCota.h>
#include <domain/metas/cDPMetaVendasCotaItem.h>
#include <domain/resultados/cDPRetorno.h>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>

#include <memory>
#include <string>

class MapeadoresMetasTest : public MapeadoresTest {
protected:
    // The base set-up runs first, before Db() is used.
    void SetUp() override {
        MapeadoresTest::SetUp();
        // Products, units, employees and groups are emptied too, so a test must insert the ones it
        // refers to. The mapper's lists use inner joins and would otherwise come back without
        // those rows.
        Db().Exec("DELETE FROM tb_movimento_meta_vendas; DELETE FROM tb_movimento_meta_vendas_periodo; "
                  "DELETE FROM tb_movimento_meta_vendas_periodo_item; DELETE FROM tb_movimento_meta_vendas_vendedor; "
                  "DELETE FROM tb_movimento_meta_vendas_vendedor_item; DELETE FROM tb_movimento_meta_vendas_vinculo; "
                  "DELETE FROM grupo; DELETE FROM produto; DELETE FROM cadastro_unidades; DELETE FROM funcionario; "
                  "DELETE FROM tb_grupo_apresentacao; DELETE FROM tb_grupo_apresentacao_produto; "
                  "DELETE FROM tb_grupo_apresentacao_unidade; DELETE FROM movimento_nota_fiscal_saida; "
                  "DELETE FROM movimento_cabecalho_nota_fiscal_saida;");
    }

    // Takes day, month, year, the reverse of the order DateSerial expects.
    static rt::Date Dia(int dia, int mes, int ano) { return rt::DateSerial(ano, mes, dia); }
    static rt::Currency Moeda(double valor) { return rt::Currency::FromDouble(valor); }

    static std::shared_ptr<cDPMetaVendas> Meta(const std::string& nome, rt::Date inicio, int16_t ciclos,
                                               ETipoPeriodoMeta tipo = ETipoPeriodoMeta::Mensal) {
        auto m = std::make_shared<cDPMetaVendas>();
        m->Nome = nome;
        m->DataInicio = inicio;
        // The end is the day before the next cycle would start: from 1 January, 3 cycles reach 1
        // April and the goal ends on 31 March. Cycles are counted in months whatever tipo says.
        m->DataEncerramento = rt::DateAdd("d", -1, rt::DateAdd("m", ciclos, inicio));
        m->Status = 1;
        m->ETipoPeriodoMeta = tipo;
        m->QuantidadeCilcos = ciclos;
        return m;
    }
    static std::shared_ptr<cDPMetaVendasCota> Vendedor(int codigo, double valor) {
        auto c = std::make_shared<cDPMetaVendasCota>();
        c->IDCadastro = std::to_string(codigo);
        c->ValorCota = Moeda(valor);
        c->ETipoCota = ETipoCota::CotaVendedor;
        return c;
    }
    static std::shared_ptr<cDPMetaVendasCotaItem> Item(const std::string& cadastro, int unidade, double quantidade,
                                                       double valor) {
        auto i = std::make_shared<cDPMetaVendasCotaItem>();
        i->IDCadastro = cadastro;
        i->IDUnidade = unidade;
        i->FatorConversao = Moeda(1);
        i->Quantidade = Moeda(quantidade);
        // The unit price follows from the total: quantity 10 and value 50 give 5. Quantity 0 gives
        // price 0 instead of a division by zero.
        i->ValorUnitario = quantidade != 0 ? Moeda(valor / quantidade) : Moeda(0);
        i->ValorCota = Moeda(valor);
        return i;
    }
    // A seller quota of a goal saved by the mapper; its key.
    int32_t CotaSalva(int32_t meta, int vendedor, double valor, double percentual = 0) {
        auto c = Vendedor(vendedor, valor);
        c->PercentualMeta = Moeda(percentual);
        EXPECT_TRUE(mapa.SalvarMetaVendasVendedor(c, meta)->Resultado);
        // The save has put the new row's key into the object.
        return c->IdentificadorCota;
    }
    void ItemSalvo(int32_t cota, const std::string& cadastro, int unidade, double quantidade, double valor) {
        auto i = Item(cadastro, unidade, quantidade, valor);
        EXPECT_TRUE(mapa.SalvarMetaVendaVendedorItem(i, cota)->Resultado);
    }
    // A period item uses the same class as a quota item, but here only the code and the percentage
    // are set. The percentage is the part of that code's quotas that falls in the period: 25 on a
    // quota of 200 adds 50 to the period.
    void ItemDePeriodo(int32_t periodo, const std::string& cadastro, double percentual) {
        auto i = std::make_shared<cDPMetaVendasCotaItem>();
        i->IDCadastro = cadastro;
        i->PercentualMeta = Moeda(percentual);
        EXPECT_TRUE(mapa.SalvarMetaVendasPeriodoItem(i, periodo)->Resultado);
    }
    // One sale line and its header, the seller on both.
    void Venda(int sequencia, const std::string& produto, int vendedor, const std::string& data, double quantidade,
               double unitario, double total, double fator = 1) {
        // One number serves as the sequence of both rows and as the key of the line, so each sale
        // in a test needs its own.
        const std::string s = std::to_string(sequencia);
        // The store is fixed at 3, and Sugestao counts these sales only when store 3 is the one
        // logged in.
        Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, "
                  "codigo_do_vendedor) VALUES (3, " + s + ", '" + data + "', " + std::to_string(vendedor) + "); "
                  "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
                  "codigo_do_produto, codigo_do_vendedor, quantidade, fator_conversao, valor_unitario, valor_total) "
                  "VALUES (" + s + ", 3, " + s + ", '" + data + "', '" + produto + "', " + std::to_string(vendedor) +
                  ", " + std::to_string(quantidade) + ", " + std::to_string(fator) + ", " + std::to_string(unitario) +
                  ", " + std::to_string(total) + ")");
    }
    // One field of each item of a collection keyed "1", "2", ..., as "a|b|c".
    template <class T, class F>
    static std::string Cada(const std::shared_ptr<rt::Collection>& c, F campo) {
        std::string r;
        // A missing collection reads differently from an empty one, which gives an empty text.
        if (!c) return "<nothing>";
        for (int32_t i = 1; i <= c->Count(); ++i) {
            // Looks items up by text key and not by position, so the comparison also covers how
            // the mapper keyed them.
            auto item = c->ItemAs<T>(rt::Variant(std::to_string(i)));  // keyed "1", "2", ...
            r += (i > 1 ? "|" : "") + (item ? campo(*item) : std::string("<?>"));
        }
        return r;
    }

    // GoogleTest builds a new fixture object for each test, so no mapper is carried over from one
    // to the next.
    cMapMetaVendas mapa;
};
