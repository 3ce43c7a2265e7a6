// The mass change and the mass deletion of pending receivables, and the
// deletion of one title.

#include <mappers/financeiro/cMapFinanceiro.h>

#include <mappers/financeiro/TituloComum.h>
#include <mappers/financeiro/cMapFinanceiroPontoLoc.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoAlteraFinanceiro.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Date.h>

namespace {

const char* kTelaMassa = "Altera Contas a Receber";

}  // namespace

// Both mass operations run in one transaction, so a false answer means
// nothing of the collection was changed or removed. An empty collection
// touches nothing.
bool cMapFinanceiro::EmMassa(std::string_view procedimento, const std::shared_ptr<rt::Collection>& colecao,
                             const std::function<bool(const dtoAlteraFinanceiro& item, int32_t empresa)>& umItem) {
    return Protege(procedimento, false, [&] {
        if (!colecao || colecao->Count() == 0) return true;
        return ComNivel([&] {
            TransacaoPersistencia transacao(Gerente());
            const int32_t empresa = EmpresaLogada();
            for (int32_t i = 1; i <= colecao->Count(); ++i)
                if (!umItem(prop::Definido(colecao->ItemAs<dtoAlteraFinanceiro>(rt::Variant(i))), empresa))
                    return false;
            transacao.Confirma();
            return true;
        });
    });
}

bool cMapFinanceiro::alteraFinanceiroEmMassa(std::shared_ptr<rt::Collection>& colecao) {
    return EmMassa("alteraFinanceiroEmMassa", colecao, [&](const dtoAlteraFinanceiro& item, int32_t empresa) {
        const std::string numero = std::to_string(item.Identificador);
        ColunasSql c;
        c.Numero("tipo_de_documento", item.TipoDocumento)
            .Texto("nome_do_documento", item.NomeDocumento)
            .Numero("codigo_portador", item.Portador)
            .Texto("nome_portador", item.NomePortador)
            .Data("data_do_vencimento", item.DataVencimento)
            .Data("data_prorrogado", item.DataProrrogado)
            .Valor("valor_do_vencimento", item.ValorVencimento)
            .Valor("saldo", item.Saldo)
            .Texto("numero_da_duplicata", item.NumeroDuplicata)
            .Data("data", rt::Today())
            .Texto("time", titulocomum::HoraDoRegistro());
        if (!Gerente().AlterarRecordset("duplicata_receber", c.Atribuicoes(), "numero_do_documento = " + numero,
                                        empresa, false))
            return false;
        // Titles saved through Salvar have no document-type link: there is
        // nothing to change then. A failed read or update fails the change.
        auto rs = Consulta("SELECT count(*) AS qtde FROM tb_tipo_documento_titulo WHERE fk_titulo_receber = " + numero);
        if (!rs) return false;
        const bool temLigacao = !rs->Eof() && campo::Longo(*rs, "qtde") > 0;
        rs->Close();
        if (temLigacao && !Gerente().AlterarRecordset("tb_tipo_documento_titulo",
                                                      "fk_tipo_documento_receber = " + std::to_string(item.TipoDocumento),
                                                      "fk_titulo_receber = " + numero, empresa, false))
            return false;
        return Audita("Alteração em massa a Receber " + item.NomeCliente + " - " + item.NumeroDuplicata, kTelaMassa,
                      empresa);
    });
}

bool cMapFinanceiro::excluirTitulosEmMassa(std::shared_ptr<rt::Collection>& colecao) {
    return EmMassa("excluirTitulosEmMassa", colecao, [&](const dtoAlteraFinanceiro& item, int32_t empresa) {
        auto titulo = std::make_shared<cDPFinanceiro>();
        titulo->IDFinanceiro = item.Identificador;
        titulo->DPEmpresa()->Codigo = empresa;
        {
            cMapFinanceiroPontoLoc ligacao;
            if (!ligacao.Excuir(titulo)) return false;
        }
        const std::string numero = std::to_string(item.Identificador);
        // No count asked: a title another user already removed passes.
        if (!Gerente().DeleteSintetico("tb_tipo_documento_titulo", "fk_titulo_receber = " + numero, empresa, false,
                                       false))
            return false;
        if (!Gerente().DeleteSintetico("duplicata_receber",
                                       "empresa = " + std::to_string(empresa) + " AND numero_do_documento = " + numero,
                                       empresa, false, false))
            return false;
        return Audita("Exclusão em massa a Receber " + item.NomeCliente + " - " + item.NumeroDuplicata, kTelaMassa,
                      empresa);
    });
}

bool cMapFinanceiro::ExcluirFinanceiro(std::shared_ptr<cDPFinanceiro>& DPFinanceiro) {
    return Protege("ExcluirFinanceiro", false, [&] {
        const auto& t = prop::Definido(DPFinanceiro);
        const std::string empresa = std::to_string(t.DPEmpresa()->Codigo);
        const std::string numero = std::to_string(t.IDFinanceiro);
        if (!t.Receber)
            return Gerente().DeleteSintetico("contas_apagar", "empresa = " + empresa + " AND sequencia = " + numero,
                                             t.DPEmpresa()->Codigo, false, false);
        return ComNivel([&] {
            {
                cMapFinanceiroPontoLoc ligacao;
                if (!ligacao.Excuir(DPFinanceiro)) return false;
            }
            return Gerente().DeleteSintetico("duplicata_receber",
                                             "empresa = " + empresa + " AND numero_do_documento = " + numero,
                                             t.DPEmpresa()->Codigo, false, false);
        });
    });
}
