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

// The title's own company; a row that names none is the logged company's.
int32_t EmpresaDoTitulo(const dtoAlteraFinanceiro& item, int32_t logada) {
    return item.Empresa > 0 ? item.Empresa : logada;
}

}  // namespace

// Both mass operations run in one transaction, so a false answer means
// nothing of the collection was changed or removed. An empty collection
// touches nothing. Each title is locked and must still hold the balance and
// extension the search read: one paid or extended from another workstation
// since then stops the whole operation, so the payment is neither written
// back nor deleted with its title. A title removed since the search stops
// either: the user confirmed the count of titles on screen, and the deletion
// never reports as deleted a title it did not find.
bool cMapFinanceiro::EmMassa(std::string_view procedimento, std::string_view feito,
                             const std::shared_ptr<rt::Collection>& colecao,
                             const std::function<bool(const dtoAlteraFinanceiro& item, int32_t empresa)>& umItem) {
    return Protege(procedimento, false, [&] {
        if (!colecao || colecao->Count() == 0) return true;
        return ComNivel([&] {
            TransacaoPersistencia transacao(Gerente());
            const int32_t logada = EmpresaLogada();
            for (int32_t i = 1; i <= colecao->Count(); ++i) {
                const auto& item = prop::Definido(colecao->ItemAs<dtoAlteraFinanceiro>(rt::Variant(i)));
                const int32_t empresa = EmpresaDoTitulo(item, logada);
                if (!ComoPesquisado(item, empresa, feito) || !umItem(item, empresa)) return false;
            }
            transacao.Confirma();
            return true;
        });
    });
}

bool cMapFinanceiro::ComoPesquisado(const dtoAlteraFinanceiro& item, int32_t empresa, std::string_view feito) {
    const std::string numero = std::to_string(item.Identificador);
    auto lido =
        Consulta("SELECT saldo, data_prorrogado FROM duplicata_receber WHERE empresa = " + std::to_string(empresa) +
                 " AND numero_do_documento = " + numero + " FOR UPDATE");
    if (!lido) return false;
    const bool ausente = lido->Eof();
    const bool comoLido = !ausente && campo::Moeda(*lido, "saldo") == item.SaldoLido &&
                          campo::Data(*lido, "data_prorrogado").DatePart() == item.DataProrrogadoLida.DatePart();
    lido->Close();
    if (comoLido) return true;
    Erros().Alerta("O título de identificador " + numero + " (" + item.NomeCliente + ") foi " +
                       (ausente ? "excluído" : "alterado") + " depois da pesquisa. Nenhum título foi " +
                       std::string(feito) +
                       ": pesquise novamente!",
                   48);
    return false;
}

// Titles saved through Salvar have no document-type link: there is nothing
// to change then. A failed read or update fails the change.
bool cMapFinanceiro::LigacaoDoTipo(const dtoAlteraFinanceiro& item, int32_t empresa) {
    const std::string ligacao =
        "fk_empresa = " + std::to_string(empresa) + " AND fk_titulo_receber = " + std::to_string(item.Identificador);
    auto rs = Consulta("SELECT count(*) AS qtde FROM tb_tipo_documento_titulo WHERE " + ligacao);
    if (!rs) return false;
    const bool temLigacao = !rs->Eof() && campo::Longo(*rs, "qtde") > 0;
    rs->Close();
    return !temLigacao || Gerente().AlterarRecordset("tb_tipo_documento_titulo",
                                                     "fk_tipo_documento_receber = " + std::to_string(item.TipoDocumento),
                                                     ligacao, empresa, false);
}

bool cMapFinanceiro::alteraFinanceiroEmMassa(std::shared_ptr<rt::Collection>& colecao) {
    const auto umItem = [&](const dtoAlteraFinanceiro& item, int32_t empresa) {
        const std::string numero = std::to_string(item.Identificador);
        const std::string titulo =
            "empresa = " + std::to_string(empresa) + " AND numero_do_documento = " + numero;
        ColunasSql c;
        if (item.AlteraTipoDocumento)
            c.Numero("tipo_de_documento", item.TipoDocumento).Texto("nome_do_documento", item.NomeDocumento);
        if (item.AlteraPortador) c.Numero("codigo_portador", item.Portador).Texto("nome_portador", item.NomePortador);
        if (item.AlteraVencimento)
            c.Data("data_do_vencimento", item.DataVencimento).Data("data_prorrogado", item.DataProrrogado);
        if (item.AlteraValor) c.Valor("valor_do_vencimento", item.ValorVencimento).Valor("saldo", item.Saldo);
        if (item.AlteraNumeroDuplicata) c.Texto("numero_da_duplicata", item.NumeroDuplicata);
        c.Data("data", rt::Today()).Texto("time", titulocomum::HoraDoRegistro());
        if (!Gerente().AlterarRecordset("duplicata_receber", c.Atribuicoes(), titulo, empresa, false)) return false;
        if (item.AlteraTipoDocumento && !LigacaoDoTipo(item, empresa)) return false;
        return Audita("Alteração em massa a Receber " + item.NomeCliente + " - " + item.NumeroDuplicata, kTelaMassa,
                      empresa);
    };
    return EmMassa("alteraFinanceiroEmMassa", "alterado", colecao, umItem);
}

bool cMapFinanceiro::excluirTitulosEmMassa(std::shared_ptr<rt::Collection>& colecao) {
    const auto umItem = [&](const dtoAlteraFinanceiro& item, int32_t empresa) {
        // Every statement names the title's company: another company's
        // title of the same number keeps its link, point and row.
        auto titulo = std::make_shared<cDPFinanceiro>();
        titulo->IDFinanceiro = item.Identificador;
        titulo->DPEmpresa()->Codigo = empresa;
        {
            cMapFinanceiroPontoLoc ligacao;
            if (!ligacao.Excuir(titulo)) return false;
        }
        const std::string numero = std::to_string(item.Identificador);
        const std::string daEmpresa = std::to_string(empresa);
        if (!Gerente().DeleteSintetico("tb_tipo_documento_titulo",
                                       "fk_empresa = " + daEmpresa + " AND fk_titulo_receber = " + numero, empresa,
                                       false, false))
            return false;
        if (!Gerente().DeleteSintetico("duplicata_receber",
                                       "empresa = " + daEmpresa + " AND numero_do_documento = " + numero, empresa,
                                       false, false))
            return false;
        return Audita("Exclusão em massa a Receber " + item.NomeCliente + " - " + item.NumeroDuplicata, kTelaMassa,
                      empresa);
    };
    return EmMassa("excluirTitulosEmMassa", "excluído", colecao, umItem);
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
