#include <core/TravaCadastro.h>

#include <core/cConn.h>
#include <core/cGerentePersistencia.h>
#include <core/cUtlGeral.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <rt/Error.h>

#include <string>

namespace trava_cadastro {
namespace {

std::string Instrucao(const ado::Connection* conexao, std::string_view tabela, std::string_view condicao,
                      const char* modo) {
    cUtlGeral::ExigeIdentificador(tabela);
    if (condicao.empty()) rt::Raise(rt::errnum::InvalidProcedureCall, "Registro a travar sem condição.");
    if (!conexao || !conexao->InTransaction())
        rt::Raise(rt::errnum::InvalidProcedureCall,
                  "O registro de " + std::string(tabela) + " só pode ser travado dentro de uma transação.");
    return "SELECT 1 FROM " + std::string(tabela) + " WHERE " + std::string(condicao) + " FOR " + modo;
}

bool Achou(const std::shared_ptr<ado::Recordset>& rs, std::string_view tabela) {
    if (!rs)
        rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível travar o registro de " + std::string(tabela) + ".");
    const bool achou = !rs->Eof();
    rs->Close();
    return achou;
}

bool Trava(cGerentePersistencia& gerente, std::string_view tabela, std::string_view condicao, const char* modo) {
    const std::string sql = Instrucao(gerente.Conexao()->Connection().get(), tabela, condicao, modo);
    return Achou(gerente.AbreConsulta(sql), tabela);
}

}  // namespace

bool ParaExcluir(cGerentePersistencia& gerente, std::string_view tabela, std::string_view condicao) {
    return Trava(gerente, tabela, condicao, "UPDATE");
}

bool ParaGravar(cGerentePersistencia& gerente, std::string_view tabela, std::string_view condicao) {
    return Trava(gerente, tabela, condicao, "SHARE");
}

bool ParaGravar(ado::Connection& conexao, std::string_view tabela, std::string_view condicao) {
    return Achou(conexao.Execute(Instrucao(&conexao, tabela, condicao, "SHARE")), tabela);
}

}  // namespace trava_cadastro
