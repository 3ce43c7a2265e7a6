/*
 * Maintains the scale configurations and talks to the scale through a driver object created from
 * its ProgID. Registration calls use mapa_ and scale calls use driver_; they are obtained
 * separately, so one half can work while the other is missing. For a weight the caller either
 * opens the communication, calls LerPeso as often as needed and closes it, or uses ObterPeso,
 * which hands model, port and speed to the driver in one call. falhaNoLog_ lives across LerPeso
 * calls and limits a run of failed reads to one log line.
 */
#include <controllers/cadastros/cCtrlCadConfiguracaoBalanca.h>

#include <controllers/cadastros/RetornoCadastro.h>
#include <controllers/cadastros/cIDriverBalanca.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cGerenteLog.h>
#include <creators/cCrdCadastros.h>
#include <domain/fiscal/cDPConfiguracaoBalanca.h>
#include <domain/interfaces/cIMapConfiguracaoBalanca.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Error.h>
#include <rt/Strings.h>

#include <filesystem>
#include <system_error>

COM_REGISTER_CLASS(cCtrlCadConfiguracaoBalanca, "Mirtox.cCtrlCadConfiguracaoBalanca");

namespace {

// Attempts of a weight read while the scale does not answer.
constexpr int kTentativasLeitura = 7;

} // namespace

cCtrlCadConfiguracaoBalanca::cCtrlCadConfiguracaoBalanca() {
    // Two guarded calls instead of one, so that an error in obtaining the mapper does not keep the
    // driver from being created. Either member may be null afterwards.
    ProtegeChamada(Origem("Class_Initialize"), [&] { mapa_ = cCrdCadastros().CrieMapConfiguracaoBalanca(); });
    ProtegeChamada(Origem("Class_Initialize"),
                   [&] { driver_ = com::CreateObjectAs<cIDriverBalanca>(kProgIdDriverBalanca); });
}

cCtrlCadConfiguracaoBalanca::~cCtrlCadConfiguracaoBalanca() = default;

cIDriverBalanca& cCtrlCadConfiguracaoBalanca::Driver() const {
    // Turns a missing driver into an ObjectNotSet error, so the methods that call Driver() can use
    // the reference without a test of their own.
    if (!driver_) rt::Raise(rt::errnum::ObjectNotSet);
    return *driver_;
}

bool cCtrlCadConfiguracaoBalanca::AtivarComunicacao(int32_t lngModelo, const std::string& strPorta,
                                                    int32_t lngVelocidade) {
    return ProtegeChamada(Origem("AtivarComunicacao"), false,
                          [&] { return Driver().AbrirComunicacao(lngModelo, strPorta, lngVelocidade); });
}

void cCtrlCadConfiguracaoBalanca::DesativarComunicacao() {
    ProtegeChamada(Origem("DesativarComunicacao"), [&] { Driver().FecharComunicacao(); });
}

double cCtrlCadConfiguracaoBalanca::LerPeso() {
    // Only ObjectRequired leads to another round; the other errors leave through FalhaDeLeitura at
    // once. Two such answers followed by a reading of 12.5 return 12.5 on the third attempt. A
    // missing driver raises ObjectNotSet, which is not retried, so the result is 0 after the first
    // attempt and without a box.
    for (int tentativa = 1; tentativa <= kTentativasLeitura; ++tentativa) {
        try {
            const double peso = Driver().LerPesoAtual();
            // A good read ends the failing streak, so the next failure is logged again.
            falhaNoLog_ = false;
            return peso;
        } catch (const rt::Error& e) {
            if (e.Number() != rt::errnum::ObjectRequired) return FalhaDeLeitura(e.Number(), e.Description());
        } catch (const std::exception& e) {
            // These exceptions carry no error number of the runtime, so InvalidProcedureCall is
            // used for the log line.
            return FalhaDeLeitura(rt::errnum::InvalidProcedureCall, e.what());
        }
    }
    // Reached only when all seven attempts ended in ObjectRequired. The log flag is left as it
    // was, since such a round is told to the user and not logged.
    SemFalhaDeCaixa([] { dlg::MsgBox("Houve um  problema na comunicação com a balança!"); });
    return 0;
}

double cCtrlCadConfiguracaoBalanca::FalhaDeLeitura(int32_t numero, const std::string& descricao) {
    // The caller polls: a box, or a line per read, would drown the user.
    // A missing log folder would make the log show boxes of its own, so
    // then the line is left out.
    if (!falhaNoLog_) {
        // Set before the folder is tested: a missing folder also uses up the one try, and later
        // polls do not look at the disk again until a read has succeeded.
        falhaNoLog_ = true;
        std::error_code erro;
        // With the error_code argument a file system problem makes is_directory return false
        // instead of throwing, so it only leaves out the log line.
        if (std::filesystem::is_directory(cGerenteLog::ArquivoDoDia().parent_path(), erro)) {
            std::string linha = Origem("LerPeso") + " - Erro " + std::to_string(numero) + ": " + descricao;
            SemFalhaDeCaixa([&] { cGerenteLog().CriaLog(linha); });
        }
    }
    return 0;
}

// Without the driver (reported once, when it could not be created) the
// lists are empty: a screen that fills them again and again tells nothing
// more.
std::vector<std::string> cCtrlCadConfiguracaoBalanca::ObterModelos() {
    if (!driver_) return {};
    return ProtegeChamada(Origem("ObterModelos"), std::vector<std::string>(), [&] { return Driver().Modelos(); });
}

std::vector<std::string> cCtrlCadConfiguracaoBalanca::ObterPortas() {
    if (!driver_) return {};
    return ProtegeChamada(Origem("ObterPortas"), std::vector<std::string>(), [&] { return Driver().Portas(); });
}

std::vector<int32_t> cCtrlCadConfiguracaoBalanca::ObterVelocidades() {
    if (!driver_) return {};
    return ProtegeChamada(Origem("ObterVelocidades"), std::vector<int32_t>(), [&] { return Driver().Velocidades(); });
}

double cCtrlCadConfiguracaoBalanca::ObterPeso(int32_t lngModelo, const std::string& strPorta, int32_t lngVelocidade) {
    // One driver call without the retries of LerPeso; errors go through ProtegeChamada here and
    // not through the quiet log path.
    return ProtegeChamada(Origem("ObterPeso"), 0.0,
                          [&] { return Driver().Pesar(lngModelo, strPorta, lngVelocidade); });
}

std::shared_ptr<cDPRetorno> cCtrlCadConfiguracaoBalanca::ValidarCampos(
    const std::shared_ptr<cDPConfiguracaoBalanca>& dpConfiguracaoBalanca) {
    return ProtegeChamada(Origem("ValidarCampos"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = retorno_cadastro::Valido();
        const auto* c = dpConfiguracaoBalanca.get();
        // A null configuration is refused with the description's text. This test has to stay
        // first, because the later branches read c without checking it. Model 0 is a valid choice
        // and -1 is not, while a speed of 0 is refused.
        if (!c || rt::Trim(c->Descricao).empty())
            retorno_cadastro::Recusa(*r, "Descrição não preenchida!");
        else if (c->Modelo < 0)
            retorno_cadastro::Recusa(*r, "Modelo não preenchida!");
        else if (rt::Trim(c->Porta).empty())
            retorno_cadastro::Recusa(*r, "Porta não preenchida!");
        else if (c->TaxaBps <= 0)
            retorno_cadastro::Recusa(*r, "Velocidade não preenchida!");
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadConfiguracaoBalanca::InserirAlterarConfiguracao(
    const std::shared_ptr<cDPConfiguracaoBalanca>& dpConfiguracaoBalanca) {
    return ProtegeChamada(Origem("InserirAlterarConfiguracao"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = ValidarCampos(dpConfiguracaoBalanca);
        if (!r || !r->Resultado) return r;
        // ValidarCampos has already refused a null pointer, so the fields can be read. Only Codigo
        // 0 counts as new; -1 would go to AlterarConfiguracao.
        const bool insercao = dpConfiguracaoBalanca->Codigo == 0;
        auto configuracao = dpConfiguracaoBalanca;
        const bool gravou = mapa_ && (insercao ? mapa_->InserirConfiguracao(configuracao)
                                               : mapa_->AlterarConfiguracao(configuracao));
        retorno_cadastro::Gravacao(*r, gravou, insercao);
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadConfiguracaoBalanca::ExcluirConfiguracao(int32_t lngCodigo) {
    return ProtegeChamada(Origem("ExcluirConfiguracao"), std::shared_ptr<cDPRetorno>(), [&] {
        return retorno_cadastro::Exclusao(mapa_ && mapa_->ExcluirConfiguracao(lngCodigo),
                                          "Não foi possível excluiro o registro!");
    });
}

std::shared_ptr<rt::Collection> cCtrlCadConfiguracaoBalanca::ObterConfiguracao(std::string& strCampo,
                                                                               std::string& strCriterio,
                                                                               std::string& strFiltro) {
    return ProtegeChamada(Origem("ObterConfiguracao"), std::shared_ptr<rt::Collection>(), [&] {
        // Without a mapper the answer is a null collection, not an empty one, so the caller must
        // test the pointer before counting rows.
        return mapa_ ? mapa_->ObterConfiguracao(strCampo, strCriterio, strFiltro) : nullptr;
    });
}
