/*
 * Exercises the supplier mapper: one supplier read whole by code, the search by field, criterion
 * and text, and the ledger account given to a supplier. The fixture stores four suppliers whose
 * names, Nulls and inactive mark are chosen for the searches, and Busca and Lista turn a search
 * into one comparable text. The reads are expected to show no box, except for an unknown search
 * label. The account case also writes, since asking for an account creates it.
 */
#include "MapeadoresPessoaFixture.h"

#include <mappers/pessoas/cMapFornecedor.h>

#include <domain/pessoas/cDPfornecedor.h>

#include <testsupport/TwoStores.h>

#include <string>

namespace {

class FornecedorTest : public MapeadoresPessoaTest {
protected:
    void SetUp() override {
        MapeadoresPessoaTest::SetUp();
        // The account case first expects an empty answer because no parameters row exists, so
        // these two tables have to start empty.
        Db().Exec("DELETE FROM dados_impressora; DELETE FROM plano_conta;");
        // The rows go in out of code order, so a sorted result is the search's own work. "Ca"
        // begins the names of 3 and 7 and ends that of 12; 7 is the inactive one, and 12 has a
        // trailing space in its trade name.
        Db().Exec("INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, cgc, cidade, uf, telefone, inativo) "
                  "VALUES (7, 'Casa das Tintas Ltda', 'Tintas Sul', '11.222.333/0001-81', 'Curitiba', 'PR', "
                  "'4133334444', 1), (2, 'Madeireira Carvalho', 'Carvalho', '22.333.444/0001-05', 'Lapa', 'PR', "
                  "NULL, 0), (3, 'Cais do Porto SA', 'Porto', NULL, NULL, NULL, NULL, 0), "
                  "(12, 'Armazém do Ca', 'Tintas Sul ', NULL, NULL, NULL, NULL, 0)");
    }
    // "codigo:razão social" of each supplier, in the collection's order.
    static std::string Lista(const std::shared_ptr<rt::Collection>& c) {
        // A refused search gives a null collection, shown as "<nada>", while a search that finds
        // nothing gives an empty collection, shown as "". The cases rely on the difference.
        if (!c) return "<nada>";
        std::string r;
        for (int32_t i = 1; i <= c->Count(); ++i) {
            // Results are keyed by position, "1", "2" and so on, and not by supplier code.
            auto f = c->ItemAs<cDPfornecedor>(rt::Variant(std::to_string(i)));
            r += (i > 1 ? "|" : "") + std::to_string(f->Codigo) + ":" + f->DPPessoa()->RazaoSocial;
        }
        return r;
    }
    std::shared_ptr<rt::Collection> Busca(std::string campo, std::string criterio, std::string filtro) {
        return cMapFornecedor().ObterFornecedores(campo, criterio, filtro);
    }
};

// Reads a supplier with its columns filled, then one full of Nulls, then texts that name no
// supplier.
TEST_F(FornecedorTest, FornecedorLidoInteiroENadaParaCodigoInexistente) {
    Db().Exec("UPDATE fornecedor SET endereco = 'Rua XV, 10', bairro = 'Centro', caixa_postal = '55', "
              "cep = '80000000', contatos = 'Rui', observacoes = 'Entrega às 8h', prazo_entrega = 12, "
              "conta_contabil = '21010003', aliq_funrural = 1.5 WHERE codigo = 7");
    cMapFornecedor mapa;
    std::string codigo = "7";
    auto f = mapa.ObterFornecedor(codigo);
    ASSERT_NE(f, nullptr);
    auto p = f->DPPessoa();
    EXPECT_EQ(f->Codigo, 7);
    EXPECT_EQ(p->RazaoSocial, "Casa das Tintas Ltda");
    EXPECT_EQ(p->NomeFantasia, "Tintas Sul");
    EXPECT_EQ(p->Endereco, "Rua XV, 10");
    EXPECT_EQ(p->Bairro, "Centro");
    // The cities table is empty here, so city and state can only come from the supplier's own
    // cidade and uf columns.
    EXPECT_EQ(p->DPCidade()->Descricao, "Curitiba");
    EXPECT_EQ(p->DPCidade()->Estado, "PR");
    // The caixa_postal and cep columns are read into the person's Cobranca fields.
    EXPECT_EQ(p->CaixaPostalCobranca, "55");
    EXPECT_EQ(p->CepCobranca, "80000000");
    EXPECT_EQ(p->Contato, "Rui");
    EXPECT_EQ(p->Observacoes, "Entrega às 8h");
    EXPECT_EQ(f->PrazoEntrega, 12);
    EXPECT_EQ(f->ContaContabil, "21010003");
    EXPECT_DOUBLE_EQ(f->AliquotaFunRural, 1.5);

    // Spaces around the code are ignored, so " 12 " is supplier 12.
    codigo = " 12 ";
    EXPECT_EQ(mapa.ObterFornecedor(codigo)->Codigo, 12);
    codigo = "3";  // Null texts read as empty texts, Null numbers as 0
    f = mapa.ObterFornecedor(codigo);
    EXPECT_EQ(f->Codigo, 3);
    EXPECT_EQ(f->DPPessoa()->DPCidade()->Descricao, "");
    EXPECT_EQ(f->ContaContabil, "");
    EXPECT_EQ(f->PrazoEntrega, 0);

    // A text that is no whole number of the code column names no supplier:
    // past the column it was the overflow report, and "12.5" was once
    // supplier 12.
    for (std::string nenhum : {"99", "", "7; DELETE FROM fornecedor", "12345678901234567890", "2147483648", "12.5",
                               "12,4", "1e1", "-"}) {
        f = mapa.ObterFornecedor(nenhum);
        // The answer for no supplier is an empty object with Codigo 0 and not a null pointer, so
        // callers have to test the code.
        ASSERT_NE(f, nullptr) << nenhum;
        EXPECT_EQ(f->Codigo, 0) << nenhum;
        EXPECT_EQ(f->DPPessoa()->RazaoSocial, "") << nenhum;
    }
    EXPECT_EQ(Linhas("SELECT count(*) FROM fornecedor"), "4");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Each line is one search and the full list it must give. "Igual" on "tintas sul" finds 7 but not
// 12, whose stored trade name "Tintas Sul " ends in a space: case is ignored, spaces are not.
TEST_F(FornecedorTest, BuscaPorCriterio) {
    struct Caso {
        const char* campo;
        const char* criterio;
        const char* filtro;
        const char* esperado;
    } casos[] = {
        // begins, inactive suppliers included, ordered by code
        {"Razão Social", "Inicia", "Ca", "3:Cais do Porto SA|7:Casa das Tintas Ltda"},
        {"Razão Social", "Termina", "ca", "12:Armazém do Ca"},
        {"Razão Social", "Contém", "", "2:Madeireira Carvalho|3:Cais do Porto SA|7:Casa das Tintas Ltda|12:Armazém do Ca"},
        {"Código", "Igual", "7", "7:Casa das Tintas Ltda"},
        {"Código", "Maior", "3", "7:Casa das Tintas Ltda|12:Armazém do Ca"},
        // "Igual" on text: the whole text, ignoring case
        {"Nome Fantasia", "Igual", "tintas sul", "7:Casa das Tintas Ltda"},
        {"Nome Fantasia", "Contém", "50%", ""},
        {"CNPJ/CPF", "Inicia", "22.333", "2:Madeireira Carvalho"},
    };
    for (const auto& c : casos) EXPECT_EQ(Lista(Busca(c.campo, c.criterio, c.filtro)), c.esperado) << c.campo << " " << c.criterio;

    auto lidos = Busca("Código", "Igual", "2");
    ASSERT_EQ(lidos->Count(), 1);
    auto f = lidos->ItemAs<cDPfornecedor>(rt::Variant("1"));
    EXPECT_EQ(f->DPPessoa()->NomeFantasia, "Carvalho");
    EXPECT_EQ(f->DPPessoa()->CNPJ(), "22.333.444/0001-05");
    EXPECT_EQ(f->DPPessoa()->DPCidade()->Descricao, "Lapa");
    EXPECT_TRUE(caixas->Boxes().empty());

    caixas->ExpectInputBox("");  // an unknown label is refused and reported
    EXPECT_EQ(Busca("Cidade", "Igual", "Lapa"), nullptr);
    // Boxes() counts input boxes too, so the single entry is the error report scripted above, and
    // its prompt names the routine that refused the label.
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find("CondicaoCriterio"), std::string::npos) << caixas->LastBox().prompt;
}

// The method does more than look up: it inserts the new account under the suppliers' group and
// returns its number. Without a parameters row for the company it answers an empty text and shows
// nothing.
TEST_F(FornecedorTest, ContaContabilSobOGrupoDosFornecedores) {
    std::string nome = "Casa das Tintas";
    int16_t empresa = 3;
    cMapFornecedor mapa;
    EXPECT_EQ(mapa.ObterContaContabilFornecedor(nome, empresa), "");  // no parameters row
    // Company 1's parameters name its own group: not company 3's.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, formato_plano, conta_contabil_fornecedor) VALUES "
              "(1, '9.9.999', 22); INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, "
              "tipo_conta) VALUES ('21', '0', 'Fornecedores', 'C', 30, 'S'), ('2', '0', 'Passivo', 'C', 31, 'S'), "
              "('22', '0', 'Fornecedores da matriz', 'C', 32, 'S')");
    EXPECT_EQ(mapa.ObterContaContabilFornecedor(nome, empresa), "");
    // Company 3 gets a copy of company 1's row, format included, and only then its own group, 21.
    testsupport::CopyStoreRows(Db(), "dados_impressora", 1, 3, "fk_empresa");
    Db().Exec("UPDATE dados_impressora SET conta_contabil_fornecedor = 21 WHERE fk_empresa = 3");
    // The format 9.9.999 has levels of one, one and three digits. Group 21 fills the first two,
    // and the first account below it is 001, giving 21001.
    EXPECT_EQ(mapa.ObterContaContabilFornecedor(nome, empresa), "21001");
    nome = "Madeireira d'Oeste";
    // The first call stored 21001, so the second continues at 21002; two calls in the other order
    // would swap the numbers.
    EXPECT_EQ(mapa.ObterContaContabilFornecedor(nome, empresa), "21002");
    // Company 3 numbers its reduced codes itself.
    EXPECT_EQ(Linhas("SELECT conta, nome, natureza, conta_reduzida, tipo_conta, empresa FROM plano_conta "
                     "WHERE empresa = 3 ORDER BY conta"),
              "21001,Casa das Tintas,C,1,S,3|21002,Madeireira d'Oeste,C,2,S,3");
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
