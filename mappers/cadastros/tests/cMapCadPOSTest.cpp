#include "MapeadoresCadastrosFixture.h"

#include <mappers/cadastros/cMapCadPOS.h>
#include <mappers/cadastros/cMapCredenciadora.h>
#include <mappers/cadastros/cMapGerenciadorTEF.h>

#include <domain/cadastros/cDPCadastroPOS.h>
#include <domain/cadastros/dtoCadastroPOS.h>
#include <domain/financeiro/cDPCredenciadora.h>
#include <domain/financeiro/cDPGerenciadorTEF.h>
#include <domain/resultados/dtoTelasConsulta.h>

namespace {

class CadPOSTest : public MapeadoresCadastrosTest {
protected:
    static std::shared_ptr<cDPCadastroPOS> POS(std::string descricao, int32_t credenciadora) {
        auto p = std::make_shared<cDPCadastroPOS>();
        p->Empresa = 3;
        p->Descricao = std::move(descricao);
        p->Localizacao = "Caixa 1";
        p->NumeroSerie = "SN-1";
        p->Credenciadora = credenciadora;
        return p;
    }
    bool Salva(std::vector<std::shared_ptr<cDPCadastroPOS>> terminais, bool alterar) {
        auto dto = std::make_shared<dtoCadastroPOS>();
        dto->Alterar = alterar;
        for (auto& t : terminais) dto->colecao()->Add(rt::Variant(t), rt::Variant(std::to_string(t->Codigo) + t->Descricao));
        caixas->ExpectMsgBox(dlg::vbOK);
        cMapCadPOS mapa;
        return mapa.Salvar(dto);
    }
};

TEST_F(CadPOSTest, SalvaLeEExclui) {
    Db().Exec("INSERT INTO cadastro_pos (pk_codigo, descricao) VALUES (4, 'Antigo')");
    auto a = POS("Balcão", 2), b = POS("Sem credenciadora", 0);
    ASSERT_TRUE(Salva({a, b}, false));
    EXPECT_EQ(caixas->LastBox().prompt, "Dados Atualizados com sucesso!");
    EXPECT_EQ(a->Codigo, 5);
    EXPECT_EQ(b->Codigo, 6);
    a->Descricao = "Balcão 2";
    ASSERT_TRUE(Salva({a}, true));
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas ORDER BY historico"),
              "Alteração Cadastro POS Balcão 2|Inserido Cadastro POS Balcão|Inserido Cadastro POS Sem credenciadora");

    cMapCadPOS mapa;
    auto dto = std::make_shared<dtoTelasConsulta>();
    ASSERT_TRUE(mapa.ObtemDadosPOS(dto));
    EXPECT_EQ(dto->colecao()->Count(), 3);
    auto lido = dto->colecao()->ItemAs<cDPCadastroPOS>(rt::Variant("6"));
    EXPECT_EQ(lido->Credenciadora, 0);
    EXPECT_EQ(dto->colecao()->ItemAs<cDPCadastroPOS>(rt::Variant("4"))->NumeroSerie, "");

    // Named by a mixed financial movement: the lot is shown and nothing deleted.
    Db().Exec("INSERT INTO tb_movimento_financeiro_misto (fk_empresa, fk_lancfinmisto, fk_pos) VALUES (3, 8812, 5)");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbOK);
    EXPECT_FALSE(mapa.ChamaExclusaoRegistro(a));
    EXPECT_EQ(caixas->LastBox().prompt, "Registro com movimentação lançamento financeiro misto Lote N.: \r\n8812");
    EXPECT_EQ(Linhas("SELECT count(*) FROM cadastro_pos"), "3");
    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(mapa.Excluir(b));
    caixas->ExpectMsgBox(dlg::vbYes);
    EXPECT_TRUE(mapa.Excluir(b));
    EXPECT_EQ(Linhas("SELECT count(*) FROM cadastro_pos"), "2");
    EXPECT_EQ(Valor("SELECT historico FROM log_senhas WHERE historico LIKE 'Exclus%'"), "Exclusão Cadastro POS Sem credenciadora");
}

TEST_F(CadPOSTest, FalhaDesfazOLote) {
    Falha("log_senhas", "INSERT");
    Db().Exec("DROP TRIGGER falha_injetada ON log_senhas; CREATE TRIGGER falha_injetada BEFORE INSERT ON log_senhas FOR "
              "EACH ROW WHEN (NEW.historico LIKE '%Segundo') EXECUTE FUNCTION falha_injetada()");
    caixas->ExpectInputBox("");
    EXPECT_FALSE(Salva({POS("Primeiro", 1), POS("Segundo", 1)}, false));
    EXPECT_EQ(caixas->LastBox().prompt, "Inconsistência na atualização dos dados");
    EXPECT_EQ(Linhas("SELECT count(*) FROM cadastro_pos"), "0");
}

TEST_F(CadPOSTest, Credenciadoras) {
    cMapCredenciadora mapa;
    for (const char* nome : {"Rede Azul S.A.", "Cielo Pagamentos", "Pagamentos Azul"}) {
        auto c = std::make_shared<cDPCredenciadora>();
        c->RazaoSocial = nome;
        c->CNPJ = "01027058000191";
        ASSERT_TRUE(mapa.Inserir(c));
    }
    EXPECT_EQ(Linhas("SELECT DISTINCT fk_empresa FROM tb_credenciadora"), "3");
    auto busca = [&](std::string campo, std::string criterio, std::string filtro) {
        auto c = mapa.ObterCredenciadoras(campo, criterio, filtro);
        if (!c) return std::string("<nada>");
        std::string r;
        for (int32_t i = 1; i <= c->Count(); ++i)
            r += (r.empty() ? "" : "|") + c->ItemAs<cDPCredenciadora>(rt::Variant(std::to_string(i)))->RazaoSocial;
        return r;
    };
    EXPECT_EQ(busca("Razão Social", "Inicia", "pag"), "Pagamentos Azul");
    EXPECT_EQ(busca("Razão Social", "Termina", "AZUL"), "Pagamentos Azul");
    EXPECT_EQ(busca("Razão Social", "Contém", "azul"), "Rede Azul S.A.|Pagamentos Azul");
    EXPECT_EQ(busca("Código", "Inicia", ""), "Rede Azul S.A.|Cielo Pagamentos|Pagamentos Azul");
    caixas->ExpectInputBox("");
    EXPECT_EQ(busca("razao_social ILIKE '%' OR 1=1 --", "Contém", "x"), "<nada>");

    int32_t codigo = std::stoi(Valor("SELECT pk_codigo FROM tb_credenciadora WHERE razao_social LIKE 'Cielo%'"));
    auto c = mapa.Obter(codigo);
    EXPECT_EQ(c->RazaoSocial, "Cielo Pagamentos");
    c->RazaoSocial = "Cielo";
    EXPECT_TRUE(mapa.Alterar(c));
    EXPECT_TRUE(mapa.Excluir(codigo));
    caixas->ExpectMsgBox(dlg::vbOK);
    auto ausente = mapa.Obter(codigo);
    EXPECT_EQ(ausente->Codigo, 0);
    ASSERT_EQ(caixas->Boxes().size(), 2u);
    EXPECT_EQ(caixas->LastBox().prompt, "Credenciadora não localizada!");
}

TEST_F(CadPOSTest, GerenciadoresTEF) {
    cMapGerenciadorTEF mapa;
    for (const char* nome : {"TEF Dial", "Gerenciador PayGo", "tef local"}) {
        auto g = std::make_shared<cDPGerenciadorTEF>();
        g->Descricao = nome;
        g->EnderecoPastaPrincipal = "C:\\TEF";
        g->EnderecoExecutavel = "gp.exe";
        ASSERT_TRUE(mapa.InserirGerenciador(g));
        // The key this insert got comes back in the object.
        EXPECT_EQ(std::to_string(g->Codigo),
                  Valor("SELECT max(pk_gerenciadortef) FROM tb_gerenciador_tef WHERE descricao = " +
                        testsupport::TestDatabase::Literal(nome)));
    }
    Db().Exec("UPDATE tb_gerenciador_tef SET cnpj = NULL");
    auto busca = [&](std::string campo, std::string criterio, std::string filtro) {
        auto c = mapa.ObterGerenciadores(campo, criterio, filtro);
        std::string r;
        for (int32_t i = 1; c && i <= c->Count(); ++i)
            r += (r.empty() ? "" : "|") + c->ItemAs<cDPGerenciadorTEF>(rt::Variant(std::to_string(i)))->Descricao;
        return r;
    };
    EXPECT_EQ(busca("Descrição", "Inicia", "TEF"), "TEF Dial");
    EXPECT_EQ(busca("Descrição", "Termina", "PayGo"), "Gerenciador PayGo");
    EXPECT_EQ(busca("Descrição", "Contém", "tef"), "tef local");
    std::string campo = "Descrição", criterio = "Igual", filtro = "TEF Dial";
    auto um = mapa.ObterGerenciadores(campo, criterio, filtro);
    ASSERT_EQ(um->Count(), 1);
    auto g = um->ItemAs<cDPGerenciadorTEF>(rt::Variant("1"));
    EXPECT_EQ(g->EnderecoExecutavel, "gp.exe");
    EXPECT_EQ(g->CNPJ, "");
    g->Descricao = "TEF Discado";
    EXPECT_TRUE(mapa.AlterarGerenciador(g));
    int32_t codigo = g->Codigo;
    EXPECT_TRUE(mapa.ExcluirGerenciador(codigo));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_gerenciador_tef"), "2");
    EXPECT_FALSE(mapa.ExcluirGerenciador(codigo));  // gone already: nothing deleted
}

}  // namespace
