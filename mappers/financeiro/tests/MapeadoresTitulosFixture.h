#pragma once
// The mapper test base with the title tables, their links and the cash
// tables emptied, and the pieces a title test builds: a receivable or a
// payable in memory as the host fills it, the store's replication switched
// on with a key prefix, and the next value of a sequence set.

#include <mappers/testing/MapeadoresTest.h>

#include <domain/financeiro/cDPFinanceiro.h>

#include <rt/Collection.h>
#include <rt/Date.h>

#include <memory>
#include <string>
#include <vector>

class MapeadoresTitulosTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec(
            "DELETE FROM duplicata_receber; DELETE FROM duplicatas_baixadas; DELETE FROM contas_apagar; "
            "DELETE FROM contas_pagas; DELETE FROM tb_financeiro_pontolocacao; DELETE FROM tb_titulo_gerado_baixa; "
            "DELETE FROM tb_tipo_documento_titulo; DELETE FROM tb_cobrancaautomatica; DELETE FROM tb_ponto_locacao; "
            "DELETE FROM tb_movimento_financeiro_misto; DELETE FROM tb_financeiro_unificados; "
            "DELETE FROM duplicata_receber_exclusao; DELETE FROM movimento_caixa_geral; DELETE FROM movimento_caixa; "
            "DELETE FROM tipo_documento; DELETE FROM tipo_documento_pagar; DELETE FROM banco; DELETE FROM cliente; "
            "DELETE FROM cadastro_cidades; DELETE FROM fornecedor; DELETE FROM funcionario; DELETE FROM empresas; "
            "DELETE FROM plano_conta; DELETE FROM cadastro_centro_custo; DELETE FROM cadastro_pos; "
            "DELETE FROM comissao_funcionario; DELETE FROM movimento_cabecalho_nota_fiscal_saida;");
    }

    // The registrations the title queries join: store 3 and 4, the client 41
    // in city 10, the supplier 77, the seller 8, the document kinds 2
    // (receivable), 4 (payable), 8 (employee) and 12 (credit), the bearer 5,
    // the ledger account 21010001 and the cost centre 2.
    void Cadastros() {
        Db().Exec(
            "INSERT INTO empresas (codigo, nome, fantasia) VALUES (3, 'Loja Centro Ltda', 'Centro'), "
            "(4, 'Loja Norte Ltda', 'Norte'); "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (10, 'Londrina', 'PR'); "
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, endereco, bairro, cep, telefone, "
            "codigo_cidade) VALUES (41, 'Maria d''Ávila', 'Ateliê Maria', '12345678901', 'Rua A, 1', 'Centro', "
            "'86000000', '4333221100', 10); "
            "INSERT INTO fornecedor (codigo, razao_social, cgc, endereco, bairro, cep, cidade, uf, telefone) VALUES "
            "(77, 'Atacado Sul', '11222333000144', 'Av. B, 2', 'Porto', '90000000', 'Porto Alegre', 'RS', "
            "'5133334444'); "
            "INSERT INTO funcionario (codigo, nome) VALUES (8, 'Rui Vendas'); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (2, '02-DUPLICATA', 5), "
            "(4, '04-BOLETO', 6), (8, '08-VALE FUNCIONARIO', 0), (12, '12-CREDITO', 4); "
            "INSERT INTO tipo_documento_pagar (codigo, descricao) VALUES (4, 'BOLETO'); "
            "INSERT INTO banco (codigo, nome) VALUES (5, 'Caixa Loja'), (6, 'Banco Itaparica'); "
            "INSERT INTO plano_conta (conta, nome, conta_reduzida) VALUES ('21010001', 'Fornecedores', 210); "
            "INSERT INTO cadastro_centro_custo (codigo, descricao) VALUES (2, 'Administração');");
    }

    void LigaReplicacao(int32_t prefixo) {
        prps.CompartilharItem("3", int32_t{1});
        prps.CompartilharItem("4", prefixo);
    }
    // The next nextval of the sequence gives `proximo`.
    void ProximoDaSequencia(const std::string& sequencia, int64_t proximo) {
        Db().Exec("SELECT setval('" + sequencia + "', " + std::to_string(proximo) + ", false)");
    }

    // A new receivable of store 3, client 41 "Maria d'Ávila", document type 2,
    // bearer 5, due 2024-03-10, value 100 and balance 100.
    static std::shared_ptr<cDPFinanceiro> Receber(const std::string& duplicata) {
        auto t = std::make_shared<cDPFinanceiro>();
        t->Receber = true;
        t->DPEmpresa()->Codigo = 3;
        t->DPPessoa()->Codigo = 41;
        t->DPPessoa()->RazaoSocial = "Maria d'Ávila";
        t->DPTipoDocumento()->Codigo = 2;
        t->DPTipoDocumento()->Descricao("02-DUPLICATA");
        t->DPPortador()->Codigo = 5;
        t->DPPortador()->NomeBanco = "Caixa Loja";
        t->NumeroDuplicata = duplicata;
        t->DataEntrada = rt::DateSerial(2024, 2, 10);
        t->DataEmissao = rt::DateSerial(2024, 2, 10);
        t->DataVencimento = rt::DateSerial(2024, 3, 10);
        t->DataProrrogado = rt::DateSerial(2024, 3, 10);
        t->ValorVencimento = rt::Currency(100);
        t->Saldo = rt::Currency(100);
        t->NumeroNF = "1234";
        t->SerieNf = "1";
        t->DPFuncionario()->Codigo = 8;
        t->DPUsuario()->Codigo = 5;
        t->DPUsuario()->Nome = "Ana";
        return t;
    }
    // A new payable of store 3 to supplier 77 "Atacado Sul", value 250.5.
    static std::shared_ptr<cDPFinanceiro> Pagar(const std::string& documento) {
        auto t = std::make_shared<cDPFinanceiro>();
        t->Receber = false;
        t->DPEmpresa()->Codigo = 3;
        t->DPPessoa()->Codigo = 77;
        t->DPPessoa()->RazaoSocial = "Atacado Sul";
        t->DPTipoDocumento()->Codigo = 4;
        t->DPTipoDocumento()->Descricao("BOLETO");
        t->DPPortador()->Codigo = 5;
        t->DPPortador()->NomeBanco = "Caixa Loja";
        t->NumeroDuplicata = documento;
        t->DataEntrada = rt::DateSerial(2024, 2, 1);
        t->DataEmissao = rt::DateSerial(2024, 2, 1);
        t->DataVencimento = rt::DateSerial(2024, 3, 1);
        t->DataProrrogado = rt::DateSerial(2024, 3, 1);
        t->ValorVencimento = rt::Currency::FromDouble(250.5);
        t->Saldo = rt::Currency::FromDouble(250.5);
        t->DPPlanoConta()->ContaContabil = "21010001";
        t->DPPlanoConta()->Descricao = "Fornecedores";
        t->CodigoCentroCusto = 2;
        return t;
    }
    static std::shared_ptr<rt::Collection> Colecao(const std::vector<std::shared_ptr<cDPFinanceiro>>& titulos) {
        auto c = std::make_shared<rt::Collection>();
        for (const auto& t : titulos) c->Add(rt::Variant(rt::ObjectPtr(t)));
        return c;
    }
};
