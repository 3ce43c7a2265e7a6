// The purchase printouts on the real database: entry 50 (invoice 1234 of
// supplier 1, two installments, an item with a lot and an address) read by
// the real mapper into the mirror and the slip, shown modal with the
// logged-in company; an unknown entry opens nothing.
#include "ComprasTest.h"

#include <reports/compras/ImpEntradaMercadorias.h>
#include <reports/compras/cCtrlRelatoriosCompras.h>

#include <com/Dispatch.h>
#include <com/Registry.h>
#include <core/ProtegeChamada.h>
#include <domain/interfaces/cIMapRelatoriosCompra.h>
#include <report/Viewer.h>

namespace {

// A mapper whose read fails and says so, as the real one does on a broken
// connection.
class MapaQueFalha : public cIMapRelatoriosCompra {
public:
    std::shared_ptr<cDPCompra> ObterEntradaMercadoria(int32_t&) override {
        ProtegeChamada("cMapRelatoriosCompra - ObterEntradaMercadoria", [] { rt::Raise(rt::errnum::ObjectNotSet); });
        return nullptr;
    }
};

class CtrlRelatoriosCompras : public ComprasTest {
protected:
    void SetUp() override {
        ComprasTest::SetUp();
        Db().Exec(
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada_tmp; DELETE FROM movimento_nota_fiscal_entrada_tmp; "
            "DELETE FROM forma_faturamento; DELETE FROM fornecedor; DELETE FROM produto; DELETE FROM contas_apagar; "
            "DELETE FROM movimento_lote; DELETE FROM tb_movimento_endereco_estoque; DELETE FROM tb_endereco_estoque; "
            "INSERT INTO forma_faturamento (codigo, descricao) VALUES (2, 'A PRAZO');"
            "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, cgc, inscricao_estadual, telefone, cep, "
            "endereco, bairro, cidade, uf) VALUES (1, 'DISTRIBUIDORA LTDA', 'DISTRIBUIDORA', '12345678000190', "
            "'10.111.222-3', '6232221111', '74000000', 'RUA A, 10', 'CENTRO', 'GOIANIA', 'GO');"
            "INSERT INTO produto (codigo, descricao, marca, locacao_1) VALUES ('A', 'ARROZ', 'MARCA UM', 'B2');"
            "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, serie, modelo_nf, "
            "data_de_emissao, data_de_entrada, tipo_do_documento, codigo_do_fornecedor, observacoes, "
            "base_calculo_do_icms, valor_do_icms, base_calculo_substituicao_icms, valor_icms_substituicao, "
            "valor_total_produtos, valor_ipi, frete, seguro, outras_despesas, valor_do_desconto, total_da_nota) "
            "VALUES (3, 50, 1234, '1', '55', '2024-03-01', '2024-03-03', 2, 1, 'CONFERIR VALIDADE', 1234.5, 148.14, "
            "0, 0, 1234.5, 0, 10, 0, 0, 0, 1244.5);"
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "nome_do_produto, codificacao_fiscal, unidade, quantidade, fator_conversao, valor_unitario, valor_total, "
            "perc_icms, valor_icms, preco_custo) VALUES (501, 3, 50, 'A', 'ARROZ 5KG', 1102, 'UN', 10, 1, 123.45, "
            "1234.5, 12, 148.14, 124);"
            "INSERT INTO movimento_lote (empresa, sequencia, codigo_produto, seq_lote_movimento, status, numero_lote, "
            "data_vencimento, qtde_da_nota) VALUES (3, 50, 'A', 501, 'E', 'L1', '2025-06-30', 10);"
            "INSERT INTO tb_endereco_estoque (fk_empresa, pk_endereco_estoque, descricao) VALUES (3, 1, 'DOCA');"
            "INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_endereco_estoque, fk_item_entrada) VALUES (3, "
            "1, 501);"
            "INSERT INTO contas_apagar (empresa, sequencia, numero_do_documento, codigo, data_do_vencimento, valor, "
            "numero_nf) VALUES (3, 1, '1234/1', 1, '2024-03-31', 622.25, 1234), "
            "(3, 2, '1234/2', 1, '2024-04-30', 622.25, 1234)");
        empresa->Estado = "PR";
    }

    // What the modal preview showed, read while it was open.
    struct Visto {
        std::string layout, caption, cidade, fornecedor, relatorio, forma, cidadeFornecedor;
        std::vector<std::string> parcelas, lotes, enderecos, locais;
        std::string total;
    };
    Visto Mostra(const std::function<void()>& chamada) {
        Visto v;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            auto& viewer = dynamic_cast<rpt::Viewer&>(f);
            const auto& doc = viewer.Doc();
            v.layout = viewer.Layout()->Name;
            v.caption = f.Caption();
            v.cidade = Texto(doc, "lbl_cidade");
            v.fornecedor = Texto(doc, "txtRazaoSocial");
            v.relatorio = Texto(doc, "txtRelatorio");
            v.forma = Texto(doc, "txtFormaFaturamento");
            v.cidadeFornecedor = Texto(doc, "txtCidade");
            v.parcelas = Textos(doc, "txtDocumento1");
            v.lotes = Textos(doc, "txtNumero", "ImpOrcamentoLoteItens");
            v.enderecos = Textos(doc, "txtDescricao", "ImpSeparacaoEnderecoEstoque");
            v.locais = Textos(doc, "txtValorUnitario", "ImpSeparacaoEntradaMercadoriasItens");
            v.total = Texto(doc, "txtTotalDaNota");
            f.Unload();
        });
        chamada();
        return v;
    }
};

TEST_F(CtrlRelatoriosCompras, EspelhoDoBancoComAEmpresaLogada) {
    cCtrlRelatoriosCompras ctrl;
    int32_t sequencia = 50;
    const auto v = Mostra([&] { ctrl.GerarImpressaoEntrada(sequencia); });
    EXPECT_EQ(v.layout, "ImpEntradaMercadorias");
    EXPECT_EQ(v.caption, "Espelho entrada de mercadoria");
    EXPECT_EQ(v.cidade, "CURITIBA - PR");
    EXPECT_EQ(v.fornecedor, "1 - DISTRIBUIDORA LTDA");
    EXPECT_EQ(v.relatorio, "ENTRADA DE MERCADORIA");
    EXPECT_EQ(v.parcelas, (std::vector<std::string>{"1234/1"}));
    EXPECT_EQ(v.lotes, (std::vector<std::string>{"L1"}));
    EXPECT_EQ(v.enderecos, (std::vector<std::string>{"1 - DOCA"}));
    EXPECT_EQ(v.total, "1.244,50");
    EXPECT_TRUE(caixas->Boxes().empty());
    // The preview took the entry with it.
    EXPECT_FALSE(rpt::HasDefaultInstance<ImpEntradaMercadorias>());
}

TEST_F(CtrlRelatoriosCompras, SeparacaoPeloNomeDaClasse) {
    // As the host reaches it: by ProgID, the sequence as the argument.
    auto ctrl = com::CreateObject("Gastiq.cCtrlRelatoriosCompras");
    const auto v = Mostra([&] { com::CallByName(ctrl, "GerarSeparacaoEntrada", {rt::Variant(50)}); });
    EXPECT_EQ(v.layout, "ImpSeparacaoEntradaMercadorias");
    EXPECT_EQ(v.relatorio, "SEPARAÇÃO - ENTRADA DE MERCADORIAS");
    EXPECT_EQ(v.locais, (std::vector<std::string>{"B2"}));
    EXPECT_EQ(v.lotes, (std::vector<std::string>{"L1"}));
    EXPECT_TRUE(v.parcelas.empty());
    EXPECT_EQ(v.total, "<nada>");
}

// An entry that names no billing form, or one and a supplier whose rows are
// gone, still prints, on the mirror and the slip alike: the entry's own
// codes alone, with no dash where the missing names would be, as the other
// documents print a missing registration.
TEST_F(CtrlRelatoriosCompras, EntradaSemFormaOuFornecedorImprimeOQueTem) {
    Db().Exec(
        "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, tipo_do_documento, "
        "codigo_do_fornecedor, total_da_nota) VALUES (3, 70, 7070, NULL, 1, 10), (3, 71, 7171, 8, 9, 20)");
    struct Caso {
        int32_t sequencia;
        const char *forma, *fornecedor, *cidade, *total;
    };
    for (const auto& c : {Caso{70, "", "1 - DISTRIBUIDORA LTDA", "GOIANIA - GO", "10,00"},
                          Caso{71, "8", "9", "", "20,00"}})
        for (bool separacao : {false, true}) {
            SCOPED_TRACE(std::to_string(c.sequencia) + (separacao ? " separação" : " espelho"));
            cCtrlRelatoriosCompras ctrl;
            int32_t sequencia = c.sequencia;
            const auto v = Mostra([&] {
                if (separacao)
                    ctrl.GerarSeparacaoEntrada(sequencia);
                else
                    ctrl.GerarImpressaoEntrada(sequencia);
            });
            EXPECT_EQ(v.layout, separacao ? "ImpSeparacaoEntradaMercadorias" : "ImpEntradaMercadorias");
            EXPECT_EQ(v.forma, c.forma);
            EXPECT_EQ(v.fornecedor, c.fornecedor);
            EXPECT_EQ(v.cidadeFornecedor, c.cidade);
            if (!separacao) EXPECT_EQ(v.total, c.total);
            EXPECT_TRUE(caixas->Boxes().empty());
        }
}

TEST_F(CtrlRelatoriosCompras, EntradaDesconhecidaNaoAbreNada) {
    cCtrlRelatoriosCompras ctrl;
    for (bool separacao : {false, true}) {
        int32_t sequencia = 99;
        caixas->ExpectMsgBox();
        if (separacao)
            ctrl.GerarSeparacaoEntrada(sequencia);
        else
            ctrl.GerarImpressaoEntrada(sequencia);
        ASSERT_EQ(caixas->Boxes().size(), separacao ? 2u : 1u);
        EXPECT_EQ(caixas->LastBox().prompt, "Registro não encontrado!");
    }
    EXPECT_TRUE(ui::OpenForms().empty());

    // A read that failed: the mapper's report alone.
    com::ScopedClassRegistration mapa("Jarnel.cMapRelatoriosCompra",
                                      [] { return rt::ObjectPtr(std::make_shared<MapaQueFalha>()); });
    int32_t sequencia = 50;
    caixas->ExpectInputBox("");
    ctrl.GerarImpressaoEntrada(sequencia);
    ASSERT_EQ(caixas->Boxes().size(), 3u);
    EXPECT_NE(caixas->LastBox().prompt.find("cMapRelatoriosCompra - ObterEntradaMercadoria"), std::string::npos);
    EXPECT_TRUE(ui::OpenForms().empty());
}

} // namespace
