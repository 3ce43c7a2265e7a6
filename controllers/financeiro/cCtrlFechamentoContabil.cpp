/*
 * Proposes, checks, saves, searches and deletes accounting closings. The screen's period starts
 * from the two proposals, computed from the last closing or from today, passes ValidaCampos and
 * reaches Salvar, which asks the user and writes. Salvar replaces closings through Substitui, and
 * Substitui marks the old ones through the same ExcluirFechamentoContabil that the screen calls,
 * with its messages switched off. Creating and marking are separate mapper calls, so their order,
 * and the undoing when the second fails, keep the period consistent.
 */
#include <controllers/financeiro/cCtrlFechamentoContabil.h>

#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdMovimento.h>
#include <domain/contabil/cDPFechamentoContabil.h>
#include <domain/interfaces/cIMapFechamentoContabil.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <optional>

COM_REGISTER_CLASS(cCtrlFechamentoContabil, "Mirtox.cCtrlFechamentoContabil");

namespace {

constexpr const char* kCrLf = "\r\n";

// Drops the time before formatting, so 5 March 2024 18:30 gives "05/03/2024" and a period has the
// same text whatever hour its dates carry.
std::string Texto(const rt::Date& data) {
    return rt::Format(rt::Variant(data.DatePart()), "dd/mm/yyyy");
}

// The mapper answers its dates as "dd/mm/yyyy"; an empty text is no closing.
std::optional<rt::Date> DataDoMapa(const std::string& texto) {
    // Text made of blanks counts as empty too, and is caught before CDate has to read it.
    if (rt::Trim(texto).empty()) return std::nullopt;
    return rt::CDate(rt::Variant(texto)).DatePart();
}

rt::Date PrimeiroDoMes(const rt::Date& d) {
    return rt::DateSerial(rt::Year(d), rt::Month(d), 1);
}
rt::Date UltimoDoMes(const rt::Date& d) {
    // The length comes from the year as well as the month: February 2024 ends on 29, February 2023
    // on 28.
    return rt::DateSerial(rt::Year(d), rt::Month(d), rt::DaysInMonth(rt::Year(d), rt::Month(d)));
}

// Null counts as failure because a guarded call answers null after an error; test for it before
// reading Resultado.
bool Falhou(const std::shared_ptr<cDPRetorno>& r) {
    return !r || !r->Resultado;
}

}  // namespace

cCtrlFechamentoContabil::cCtrlFechamentoContabil() {
    ProtegeChamada(Origem("Class_Initialize"), [&] {
        // The creator is kept beside the mapper because saving and deleting ask it for a new
        // mapper on each call.
        criador_ = std::make_shared<cCrdMovimento>();
        mapa_ = criador_->CrieMapFechamentoContabil();
    });
}

cCtrlFechamentoContabil::~cCtrlFechamentoContabil() = default;

// Serves the proposals, the checks and the search; an empty mapa_ raises ObjectNotSet inside the
// caller's guard.
cIMapFechamentoContabil& cCtrlFechamentoContabil::Mapa() {
    if (!mapa_) rt::Raise(rt::errnum::ObjectNotSet);
    return *mapa_;
}

std::shared_ptr<cDPRetorno> cCtrlFechamentoContabil::Substitui(cIMapFechamentoContabil& mapa,
                                                               std::shared_ptr<cDPFechamentoContabil> objeto,
                                                               int32_t anterior) {
    // Created first: the new closing takes its openings only from closings
    // ending before its start, so the old one of the period does not feed
    // it, and a failed creation leaves the old one valid.
    auto criado = mapa.Criar(objeto);
    // With no earlier closing, or with a failed creation, there is nothing to mark and the
    // creation's answer goes back as it is.
    if (Falhou(criado) || anterior <= 0) return criado;
    std::string inicial = Texto(objeto->DataInicial), final_ = Texto(objeto->DataFinal);
    // The false switches off the question and the notice, so a null answer here means an error and
    // not a refusal by the user.
    auto marcado = ExcluirFechamentoContabil(anterior, inicial, final_, rt::Variant(false));
    if (!Falhou(marcado)) return criado;
    // Undoes the creation. If closing 12 was created to replace 7 and marking 7 failed, 12 is
    // marked instead and 7 stays the valid one. The answer returned is that of the first marking,
    // not of this one.
    int32_t novo = criado->CodigoRegistro;
    ExcluirFechamentoContabil(novo, inicial, final_, rt::Variant(false));
    return marcado ? marcado : std::make_shared<cDPRetorno>();
}

std::shared_ptr<cDPRetorno> cCtrlFechamentoContabil::Salvar(const std::shared_ptr<cDPFechamentoContabil>& objeto) {
    return ProtegeChamada(Origem("Salvar"), std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
        if (!objeto) rt::Raise(rt::errnum::ObjectNotSet);
        std::string inicial = Texto(objeto->DataInicial), final_ = Texto(objeto->DataFinal);
        cErros erros;
        // Anything but yes leaves with null before a mapper is made or a row is written.
        if (erros.Confirma(std::string("Confirma o Fechamento Contábil do período:") + kCrLf + "Inicial: " + inicial +
                           " Final: " + final_ + " ?") != dlg::vbYes)
            return nullptr;
        auto mapa = criador_ ? criador_->CrieMapFechamentoContabil() : nullptr;
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        // Both lookups must run before Substitui: once the new closing exists, a search by the
        // same period could find it instead of the one to replace.
        const int32_t existente = mapa->ObtenhaFechamentoContabilPorData(inicial, final_);
        auto posteriores = mapa->ObtenhaFechamentoContabeisSuperiorDataInicial(inicial);
        // A failed step is shown with its own message; the closings before it
        // stay as they were rebuilt.
        const auto falha = [&](const std::shared_ptr<cDPRetorno>& r) {
            // A null answer carries no message, so it is passed on without a notice.
            if (r) erros.Alerta(r->Mensagem, 48);
            return r;
        };

        auto criado = Substitui(*mapa, objeto, existente);
        if (Falhou(criado)) return falha(criado);
        // With no later closing there are no balances to carry forward, and the creation's own
        // message ends the save.
        if (!posteriores || posteriores->Count() == 0) {
            erros.Alerta(criado->Mensagem, 64);
            return criado;
        }
        if (erros.Confirma(std::string("Existem outros Fechamentos Contábeis superior o período: ") + kCrLf +
                           "Inicial: " + inicial + " Final: " + final_ + " ." + kCrLf +
                           "Deseja gerar um novo fechamento e atualizar o saldo dos mesmos?") == dlg::vbYes) {
            // Each later closing is created again for its own period and replaces itself, its own
            // code being the one to mark. Openings come from closings that end earlier, so the
            // collection must run from the oldest to the newest: after saving March, April is
            // rebuilt on the new March and then May on the new April. The first failure stops the
            // chain.
            for (const rt::Variant& item : *posteriores) {
                auto posterior = item.AsObject<cDPFechamentoContabil>();
                auto refeito = Substitui(*mapa, posterior, posterior->Codigo);
                if (Falhou(refeito)) return falha(refeito);
            }
            erros.Alerta(criado->Mensagem, 64);
            return criado;
        }
        // The parameter is a const reference; this copy gives a pointer that can be passed as
        // non-const, to the same object.
        auto objetoLog = objeto;
        // Reached when the user keeps the later closings as they are: their balances do not follow
        // the new one, and that choice is logged.
        auto log = mapa->PersistiLogNaoAtualizarFechamentosPosteriores(objetoLog);
        if (Falhou(log)) return falha(log);
        erros.Alerta(criado->Mensagem, 64);
        return criado;
    });
}

bool cCtrlFechamentoContabil::ValidaCampos(std::shared_ptr<cDPFechamentoContabil>& objeto) {
    // An error answers false, so a period that could not be checked is refused. The checks on the
    // fields come before those that ask the mapper, and the first refusal ends the method.
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        if (!objeto) rt::Raise(rt::errnum::ObjectNotSet);
        const auto& f = *objeto;
        cErros erros;
        const auto recusa = [&](const std::string& texto) {
            erros.Alerta(texto, 0);
            return false;
        };
        const std::string diasInvalidos = "Quantidade de dias entre a data inicial e final inválida!";
        if (f.Usuario == 0) return recusa("Código do Usuário não foi informado ou inválido!");
        if (f.DataFinal.DatePart() > rt::Today()) return recusa("Data final não pode ser superior a data atual!");
        const int64_t dias = rt::DateDiff("d", f.DataInicial.DatePart(), f.DataFinal.DatePart());
        // The difference leaves out the first day: 01/02/2023 to 28/02/2023 gives 27, which is 28
        // days counting both ends, and passes. A final date before the initial one gives a
        // negative number and is refused here too.
        if (dias < 27) return recusa(diasInvalidos + kCrLf + "O período deve ser igual ou superior á 28 dias.");
        if (dias > 31) return recusa(diasInvalidos + kCrLf + "O período pode ter no máximo 31 dias.");
        std::string inicial = Texto(f.DataInicial), final_ = Texto(f.DataFinal);
        if (!Mapa().PossuiLancamentoEstoqueNoPeriodo(inicial, final_))
            return recusa(std::string("Inventário não encerrado ou lançamento nas contas:") + kCrLf +
                          "Estoque Inicial e Estoque final não encontrado para este período!");
        // Agreeing here replaces nothing yet; Salvar looks the existing closing up again and
        // replaces it.
        if (Mapa().ObtenhaFechamentoContabilPorData(inicial, final_) > 0)
            return erros.Confirma(std::string("Existe um fechamento contabil para este período!") + kCrLf +
                                  "Deseja gerar um novo fechamento?") == dlg::vbYes;
        return true;
    });
}

std::string cCtrlFechamentoContabil::ObtemDataInicialFechamentoContabil() {
    return ProtegeChamada(Origem("ObtemDataInicialFechamentoContabil"), std::string(), [&] {
        std::string campo = "DataInicial";
        // Moves the last closing's start one month on: 01/01/2024 proposes 01/02/2024. With no
        // closing yet, the first day of the previous month is proposed, so 15/03/2024 gives
        // 01/02/2024.
        if (const auto ultima = DataDoMapa(Mapa().ObtenhaDataUltimoFechamento(campo)))
            return Texto(rt::DateAdd("m", 1, *ultima));
        return Texto(PrimeiroDoMes(rt::DateAdd("m", -1, rt::Today())));
    });
}

std::string cCtrlFechamentoContabil::ObtemDataFinalFechamentoContabil() {
    return ProtegeChamada(Origem("ObtemDataFinalFechamentoContabil"), std::string(), [&] {
        std::string campo = "DataFinal";
        const auto ultima = DataDoMapa(Mapa().ObtenhaDataUltimoFechamento(campo));
        // Pairs with the start proposed when there is no closing: on 15/03/2024 the day before
        // 01/03/2024 is 29/02/2024, the end of the month that starts on 01/02/2024.
        if (!ultima) return Texto(rt::DateAdd("d", -1, PrimeiroDoMes(rt::Today())));
        rt::Date candidata = rt::DateAdd("m", 1, *ultima);
        // A closing that ended on its month's last days goes on to the last
        // day of the next month (31/01 gives 28 or 29/02, 28/02 gives 31/03).
        const int dia = rt::Day(*ultima);
        // Adding a month alone would leave 30/04 at 30/05; this moves it to 31/05. An end inside
        // the month, such as 15/03, keeps its day and gives 15/04.
        if (dia >= 30 || (rt::Month(*ultima) == 2 && dia >= 28)) candidata = UltimoDoMes(candidata);
        return Texto(candidata);
    });
}

std::shared_ptr<rt::Collection> cCtrlFechamentoContabil::PesquisaFechamentoContabeis(uint8_t& bytOpcao,
                                                                                     std::string& strCriterio,
                                                                                     std::string& strData) {
    return ProtegeChamada(Origem("PesquisaFechamentoContabeis"), std::shared_ptr<rt::Collection>(), [&] {
        // The mapper receives one of these four texts and not strCriterio itself. The match is
        // exact, capitals included, so "igual" falls to the empty operator.
        std::string operador = strCriterio == "Igual"   ? " = "
                               : strCriterio == "Maior" ? " > "
                               : strCriterio == "Menor" ? " < "
                                                        : "";
        return Mapa().PesquisaFechamentosContabeis(bytOpcao, operador, strData);
    });
}

std::shared_ptr<cDPRetorno> cCtrlFechamentoContabil::ExcluirFechamentoContabil(int32_t& lngPkFechamentoContabil,
                                                                               std::string& strDataInicial,
                                                                               std::string& strDataFinal,
                                                                               const rt::Variant& bolExibirMensagem) {
    return ProtegeChamada(
        Origem("ExcluirFechamentoContabil"), std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
            const bool exibir = rt::CBool(bolExibirMensagem);
            cErros erros;
            // The user is asked only when messages are on; a refusal answers null with nothing
            // deleted.
            if (exibir &&
                erros.Confirma(std::string("Confirma a exclusão do Fechamento Contábil") + kCrLf +
                               "Período Inicial: " + strDataInicial + " Final: " + strDataFinal + " ?") != dlg::vbYes)
                return nullptr;
            auto mapa = criador_ ? criador_->CrieMapFechamentoContabil() : nullptr;
            if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
            auto r = mapa->ExcluirFechamentoContabil(lngPkFechamentoContabil, strDataInicial, strDataFinal);
            // The notice depends on an answer being there, and its kind on whether the delete
            // succeeded.
            if (exibir && r) erros.Alerta(r->Mensagem, r->Resultado ? 64 : 48);
            return r;
        });
}
