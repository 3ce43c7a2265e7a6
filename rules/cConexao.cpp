#include <rules/cConexao.h>

#include <rules/EntidadeComum.h>
#include <rules/EstadoConexao.h>
#include <rules/mFuncoesDiversas.h>
#include <rules/mdl_Controle.h>

#include <core/ProtegeChamada.h>
#include <core/UnidadeConexao.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cConexao, "Lorvan.cConexao");

namespace lorvan {

namespace {

bool ReplicacaoDevida(int32_t empresa, bool bolGravaReplCad) {
    return bolGravaReplCad || (Estado().central != 0 && empresa > 0);
}

bool GravaLinhas(const std::string& statement, int32_t empresa, bool bolGravaReplCad) {
    if (!mFuncoesDiversas::GravaReplicacao(statement, empresa)) return false;
    if (bolGravaReplCad && !mFuncoesDiversas::GravaReplicacaoCadastro(statement, empresa)) return false;
    return true;
}

} // namespace

bool AlteraComReplicacao(std::string statement, int32_t empresa, bool bolGravaReplCad, bool bolEhExclusao,
                         bool bolExigeLinha) {
    auto& conexao = Conexao();
    if (!ReplicacaoDevida(empresa, bolGravaReplCad)) {
        const int64_t linhas = Executa(conexao, statement);
        return (bolEhExclusao && !bolExigeLinha) || linhas > 0;
    }
    return ExecutaEmUnidade(conexao, [&] {
        if (bolEhExclusao) {
            // Recorded before it runs; the two stand or fall together.
            if (!GravaLinhas(statement, empresa, bolGravaReplCad)) return false;
            return Executa(conexao, statement) > 0 || !bolExigeLinha;
        }
        if (Executa(conexao, statement) < 1) return false;
        return GravaLinhas(statement, empresa, bolGravaReplCad);
    });
}

int32_t NumeroDaSequencia(std::string_view sequencia) {
    const auto& estado = Estado();
    return entidade::NumeroDaSequencia(Conexao(), sequencia, estado.central, estado.sequenciaCentral);
}

int32_t ProximaSequenciaPrefixada(std::string_view sequencia) {
    const auto& estado = Estado();
    return entidade::ProximoNumeroComCaixa(Conexao, sequencia, estado.central, estado.sequenciaCentral,
                                           entidade::NumeroPadraoPrefixado(estado.sequenciaCentral));
}

} // namespace lorvan

namespace {

std::string Insert(std::string_view tabela, std::string_view campos, std::string_view valores) {
    return "INSERT INTO " + std::string(tabela) + " (" + std::string(campos) + ") VALUES (" + std::string(valores) +
           ")";
}

} // namespace

cConexao::cConexao() { ++lorvan::Estado().titulares; }

cConexao::~cConexao() {
    auto& estado = lorvan::Estado();
    if (--estado.titulares <= 0) {
        estado.titulares = 0;
        lorvan::FechaConexao();
    }
}

void cConexao::FechaConexaoGeral() { lorvan::FechaConexao(); }

std::shared_ptr<ado::Connection> cConexao::RetornaConexaoAtiva() { return lorvan::Estado().conexao; }

std::shared_ptr<ado::Connection> cConexao::ObterConexaoAtiva() { return lorvan::Estado().conexao; }

bool cConexao::AbreConexao(std::string_view, std::string_view pStringConexao, bool& pReconexao) {
    auto& estado = lorvan::Estado();
    try {
        lorvan::FechaConexao();
        auto conexao = std::make_shared<ado::Connection>();
        conexao->SetConnectionString(std::string(pStringConexao));
        estado.conexao = conexao;
        if (pReconexao) Servicos().Espera(3000);
        conexao->Open();
        conexao->SetCursorLocation(ado::adUseServer);
        if (!pReconexao) {
            uint8_t central = 0;
            int16_t sequencia = 0;
            BuscaDadosReplicacao(central, sequencia);
            estado.central = central;
            estado.sequenciaCentral = sequencia;
        }
        return true;
    } catch (const std::exception& e) {
        lorvan::FechaConexao();
        const auto* erro = dynamic_cast<const rt::Error*>(&e);
        const std::string texto =
            "TEXTO " + std::to_string(erro ? erro->Number() : rt::errnum::InvalidProcedureCall) + " - " + e.what();
        SemFalhaDeCaixa([&] { dlg::MsgBox(texto, dlg::vbOKOnly, ""); });
        return false;
    }
}

rt::Variant cConexao::BuscaDadosReplicacao(uint8_t& central, int16_t& Sequencia) {
    auto rs = lorvan::Abre(lorvan::Conexao(),
                           "SELECT central,sequencia_central FROM empresas WHERE central > 0 ORDER BY codigo ASC LIMIT 1");
    if (rs->Eof()) {
        central = 0;
        Sequencia = 0;
    } else {
        central = rt::CByte((*rs)("central"));
        const rt::Variant s = (*rs)("sequencia_central");
        Sequencia = s.IsNull() ? int16_t{0} : rt::CInt(s);
    }
    rs->Close();
    return {};
}

rt::Variant cConexao::CommitTrans() {
    lorvan::Conexao().CommitTrans();
    return {};
}

rt::Variant cConexao::BeginTrans() {
    lorvan::Conexao().BeginTrans();
    return {};
}

rt::Variant cConexao::RollbackTrans() {
    lorvan::Conexao().RollbackTrans();
    return {};
}

rt::Variant cConexao::Execute(std::string_view sqlQuery) {
    lorvan::Executa(lorvan::Conexao(), std::string(sqlQuery));
    return {};
}

std::shared_ptr<ado::Recordset> cConexao::GeraRecordset(std::string_view pString, int16_t pQtdRegistro) {
    return lorvan::Abre(lorvan::Conexao(), std::string(pString), pQtdRegistro);
}

bool cConexao::InserirRecordset(std::string_view pTabela, std::string_view pCampos, std::string_view pValores,
                                int32_t Empresa, bool bolGravaReplCad) {
    return entidade::ProtegeComCaixa("Erro na Atualização do Registro", "\n", "Inserir Registro", [&] {
        return lorvan::AlteraComReplicacao(Insert(pTabela, pCampos, pValores), Empresa, bolGravaReplCad);
    });
}

bool cConexao::InserirRecordsetII(std::string_view pTabela, std::string_view pCampos, std::string_view pValores,
                                  std::string_view pCondicao, std::string_view pTabelaII, int32_t Empresa,
                                  bool bolGravaReplCad) {
    return entidade::ProtegeComCaixa("Erro na Atualização do Registro", "\n", "Inserir Registro", [&] {
        return lorvan::AlteraComReplicacao("INSERT INTO " + std::string(pTabela) + " (" + std::string(pCampos) +
                                               ") SELECT " + std::string(pValores) + " FROM " +
                                               std::string(pTabelaII) + " WHERE " + std::string(pCondicao),
                                           Empresa, bolGravaReplCad);
    });
}

bool cConexao::InserirRecordsetIII(std::string_view pTabela, std::string_view pCampos, std::string_view pValores,
                                   int32_t pEmpresa, bool bolGravaReplCad) {
    return lorvan::AlteraComReplicacao(Insert(pTabela, pCampos, pValores), pEmpresa, bolGravaReplCad);
}

bool cConexao::InserirRecordsetIV(std::string_view pTabela, std::string_view pValores, int32_t Empresa,
                                  bool bolGravaReplCad) {
    return entidade::ProtegeComCaixa("Erro na Atualização do Registro", "\n", "Inserir Registro", [&] {
        return lorvan::AlteraComReplicacao(
            "INSERT INTO " + std::string(pTabela) + " VALUES (" + std::string(pValores) + ")", Empresa,
            bolGravaReplCad);
    });
}

bool cConexao::InserirRecordsetV(std::string_view pTabela, std::string_view pValores, int32_t Empresa,
                                 bool bolGravaReplCad) {
    return entidade::ProtegeComCaixa("Erro na Atualização do Registro", "\n", "Inserir Registro", [&] {
        return lorvan::AlteraComReplicacao("INSERT INTO " + std::string(pTabela) + " " + std::string(pValores),
                                           Empresa, bolGravaReplCad);
    });
}

bool cConexao::AlterarRecordset(std::string_view pTabela, std::string_view pCamposAlterar,
                                std::string_view pCondicao, int32_t Empresa, bool bolGravaReplCad) {
    return entidade::ProtegeComCaixa("Erro na Alteração do Registro", "\n", "Altera Registro", [&] {
        return lorvan::AlteraComReplicacao("UPDATE " + std::string(pTabela) + " SET " + std::string(pCamposAlterar) +
                                               " WHERE " + std::string(pCondicao),
                                           Empresa, bolGravaReplCad);
    });
}

bool cConexao::AlterarRecordsetI(std::string_view pTabela, std::string_view pCamposAlterar, int32_t Empresa,
                                 bool bolGravaReplCad) {
    return entidade::ProtegeComCaixa("Erro na Alteração do Registro", "\n", "Busca Registro", [&] {
        return lorvan::AlteraComReplicacao("UPDATE " + std::string(pTabela) + " SET " + std::string(pCamposAlterar),
                                           Empresa, bolGravaReplCad);
    });
}

bool cConexao::DeleteSintetico(std::string_view pTabela, std::string_view pCondicao, int32_t Empresa,
                               bool bolGravaReplCad) {
    return entidade::ProtegeComCaixa("Erro na Exclusão do Registro", "\n", "Excluir Registro", [&] {
        return lorvan::AlteraComReplicacao("DELETE FROM " + std::string(pTabela) + " WHERE " + std::string(pCondicao),
                                           Empresa, bolGravaReplCad, true);
    });
}

bool cConexao::CreateTable(std::string_view pTabela, std::string_view pCampos) {
    return entidade::ProtegeComCaixa("Erro na Criação do Banco", "\n", "Cria Registro", [&] {
        return lorvan::Executa(lorvan::Conexao(),
                               "CREATE TABLE " + std::string(pTabela) + " (" + std::string(pCampos) + ")") > 0;
    });
}
