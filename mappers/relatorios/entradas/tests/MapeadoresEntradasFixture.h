/*
 * Gives each report test a known, nearly empty database and short helpers to fill it and to build
 * a filter. SetUp leaves company 3 as the single store, and Nota writes its headers for that same
 * company. Derived fixtures call this SetUp first and then add suppliers, invoices and the rows
 * that hang on an invoice's sequence.
 */
#pragma once
// The mapper test base of the incoming-invoice reports: the invoices,
// their items, taxes, tax rules, suppliers, products, payables and
// contribution records emptied; the store (company 3) in São Paulo.

#include <mappers/testing/MapeadoresTest.h>

#include <domain/fiscal/cDPFiltrosEntradasFunRural.h>

#include <memory>
#include <string>

class MapeadoresEntradasTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec(
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; "
            "DELETE FROM movimento_impostos; DELETE FROM tb_propriedades_tributacao; DELETE FROM fornecedor; "
            "DELETE FROM produto; DELETE FROM forma_faturamento; DELETE FROM contas_apagar; "
            "DELETE FROM tb_funrural_entrada; DELETE FROM empresas; "
            "INSERT INTO empresas (codigo, nome, estado) VALUES (3, 'Loja Centro', 'SP')");
    }

    // The dates are passed on as typed, in the dd/mm/yyyy form of the screen, unlike the ones Nota
    // takes. The mappers take the filter by non-const reference, so a caller must keep it in a
    // variable before passing it.
    static std::shared_ptr<cDPFiltrosEntradasFunRural> Filtro(const std::string& inicial, const std::string& final_,
                                                              const std::string& tipoData = "Data de Entrada") {
        auto f = std::make_shared<cDPFiltrosEntradasFunRural>();
        f->DataInicial = inicial;
        f->DataFinal = final_;
        f->TipoData = tipoData;
        return f;
    }
    // The registration number is derived from the code, 10 giving "10.000.000/0001-00", and the
    // two names differ by " Ltda", so a test can tell which column was read. The name goes into
    // the SQL unescaped and must hold no apostrophe.
    void Fornecedor(int codigo, const std::string& nome) {
        Db().Exec("INSERT INTO fornecedor (codigo, nome_fantasia, razao_social, cgc) VALUES (" +
                  std::to_string(codigo) + ", '" + nome + "', '" + nome + " Ltda', '" + std::to_string(codigo) +
                  ".000.000/0001-00')");
    }
    // An invoice header: sequence, supplier, state, number, entry and
    // emission dates ('yyyy-mm-dd'), products and invoice totals.
    void Nota(int sequencia, int fornecedor, const std::string& uf, int numero, const std::string& entrada,
              const std::string& emissao, double produtos = 0, double total = 0) {
        // The supplier name stored here, "Nome na nota 10" for supplier 10, differs from the one
        // in the supplier table. The access key follows the sequence: "CHAVE1" for 1.
        Db().Exec(
            "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, codigo_do_fornecedor, "
            "nome_fornecedor, cgc, uf, numero, data_de_entrada, data_de_emissao, chave_acesso_nfe, "
            "tipo_do_documento, valor_total_produtos, total_da_nota) VALUES (3, " +
            std::to_string(sequencia) + ", " + std::to_string(fornecedor) + ", 'Nome na nota " +
            std::to_string(fornecedor) + "', 'CNPJ', '" + uf + "', " + std::to_string(numero) + ", '" + entrada +
            "', '" + emissao + "', 'CHAVE" + std::to_string(sequencia) + "', 1, " + std::to_string(produtos) + ", " +
            std::to_string(total) + ")");
    }
};
