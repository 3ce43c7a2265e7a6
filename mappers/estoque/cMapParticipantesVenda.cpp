/*
 * Stores the participants of a sale as rows of movimento_tecnicos and reads them back as objects.
 * Rows are found by company and quote, not by the group number, so delete and load work before
 * that number is known. Saving replaces the whole set: a changed group has its rows deleted and
 * written again, a new one gets a number first. A failed delete or insert ends the save with
 * False, and undoing the rows already written is left to the caller's transaction.
 */
#include <mappers/estoque/cMapParticipantesVenda.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/pessoas/cMapPessoa.h>

#include <domain/comissao/cDPParticipantesVenda.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapParticipantesVenda, "Jarnel.cMapParticipantesVenda");

namespace {

std::string DaVenda(const cDPParticipantesVenda& grupo) {
    return "empresa = " + std::to_string(grupo.DPEmpresa()->Codigo) +
           " AND fk_movcaborcamento = " + std::to_string(grupo.IDOrcamento);
}

}  // namespace

cMapParticipantesVenda::cMapParticipantesVenda() : cMapeador("cMapParticipantesVenda", Nivel::Proprio) {}

// Takes the number from the first row in descending order: a highest originado of 7 gives 8, and a
// company with no rows starts at 1.
int32_t cMapParticipantesVenda::BuscaProximoID(int32_t empresa) {
    return Protege("BuscaProximoID", int32_t{1}, [&] {
        auto rs = Consulta("SELECT originado FROM movimento_tecnicos WHERE empresa = " + std::to_string(empresa) +
                               " ORDER BY originado DESC",
                           1);
        if (!rs) return int32_t{1};
        const int32_t proximo = rs->Eof() ? 1 : campo::Longo(*rs, "originado") + 1;
        rs->Close();
        return proximo;
    });
}

bool cMapParticipantesVenda::PersisteDadosnaTabela(const std::shared_ptr<cDPParticipantesVenda>& DPParticVendas) {
    return Protege("cIMapParticipantesVenda_PersisteDadosnaTabela", false, [&] {
        auto& grupo = prop::Definido(DPParticVendas);
        const int32_t empresa = grupo.DPEmpresa()->Codigo;
        // The number written again is the one in the group object, so a group to be changed must
        // carry it already, as ObtemParticipantesVenda leaves it. The delete has to come before
        // the inserts, since its filter would match the new rows too.
        if (grupo.Alterar) {
            if (!Excluir(DPParticVendas)) return false;
        } else {
            grupo.Identificador = BuscaProximoID(empresa);
        }
        auto participantes = grupo.colParticipantes();
        for (int32_t posicao = 1; posicao <= participantes->Count(); ++posicao) {
            auto participante = participantes->ItemAs<cDPParticipantesVenda>(rt::Variant(posicao));
            participante->Identificador = grupo.Identificador;
            auto funcionario = participante->DPFuncionario();
            ColunasSql c;
            // ordem comes from the place in the collection, counted from 1, and not from the
            // participant's Ordem. Loading sorts by it, so the order of the collection survives a
            // save.
            c.Numero("empresa", empresa)
                .Numero("originado", grupo.Identificador)
                .Numero("ordem", posicao)
                .Texto("cod_produto", "1")
                .Numero("cod_tecnico", funcionario->Codigo)
                .Texto("nome_tecnico", funcionario->DPPessoa()->RazaoSocial)
                .Numero("fk_movcaborcamento", grupo.IDOrcamento)
                .Valor("perc_comissao_empresa", grupo.DPEmpresa()->PercComissaoVenda());
            // The replication row names the participant's own company.
            if (!Gerente().InserirRecordset("movimento_tecnicos", c.Colunas(), c.Valores(),
                                            participante->DPEmpresa()->Codigo, false))
                return false;
        }
        return true;
    });
}

bool cMapParticipantesVenda::Excluir(const std::shared_ptr<cDPParticipantesVenda>& DPParticVendas) {
    return Protege("cIMapParticipantesVenda_Excluir", false, [&] {
        auto& grupo = prop::Definido(DPParticVendas);
        return Gerente().DeleteSintetico("movimento_tecnicos", DaVenda(grupo), grupo.DPEmpresa()->Codigo, false,
                                         false);
    });
}

bool cMapParticipantesVenda::ObtemParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda) {
    return Protege("cIMapParticipantesVenda_ObtemParticipantesVenda", false, [&] {
        auto& grupo = prop::Definido(DPPartVenda);
        auto rs = Consulta("SELECT * FROM movimento_tecnicos WHERE " + DaVenda(grupo) + " ORDER BY ordem");
        if (!rs) return false;
        cMapPessoa pessoas;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto participante = std::make_shared<cDPParticipantesVenda>();
            participante->DPEmpresa()->Codigo = campo::Longo(*rs, "empresa");
            participante->Identificador = campo::Longo(*rs, "originado");
            // Set again on each row, so the group ends with the last number read; a sale without
            // rows leaves it as it was.
            grupo.Identificador = participante->Identificador;
            participante->IDOrcamento = campo::Longo(*rs, "fk_movcaborcamento");
            participante->Ordem = static_cast<int16_t>(campo::Longo(*rs, "ordem"));
            participante->DPEmpresa()->PercComissaoVenda(campo::Moeda(*rs, "perc_comissao_empresa"));
            auto funcionario = std::make_shared<cDPFuncionario>();
            funcionario->Codigo = campo::Longo(*rs, "cod_tecnico");
            // The code must be set before this call, which fills the employee from it; the
            // nome_tecnico stored with the row is not read.
            pessoas.PreencheDPFuncionario(funcionario);
            participante->DPFuncionario(funcionario);
            // Added to what the collection already holds. Nothing is cleared here, so loading
            // twice into one group is not a refresh.
            grupo.colParticipantes()->Add(rt::Variant(rt::ObjectPtr(participante)),
                                          rt::Variant(std::to_string(funcionario->Codigo)));
        }
        rs->Close();
        return true;
    });
}
