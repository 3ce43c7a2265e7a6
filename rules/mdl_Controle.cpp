#include <rules/mdl_Controle.h>

#include <core/PastaSistema.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>

#include <htmlhelp/Ajuda.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;

void ServicosControle::Espera(int32_t milissegundos) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milissegundos));
}

std::pair<int32_t, int32_t> ServicosControle::TamanhoTela() {
    rt::Raise(rt::errnum::InvalidProcedureCall, "Não há tela disponível");
}

int32_t ServicosControle::MostraMenu(int64_t, int32_t, int32_t, const std::vector<ItemMenu>&) {
    rt::Raise(rt::errnum::InvalidProcedureCall, "Não há menu disponível");
}

bool ServicosControle::PoeJanelaSobre(std::string_view, int32_t, int32_t, int32_t, int32_t) { return false; }

void ServicosControle::EsperaFechar(std::string_view) {}

namespace {

std::shared_ptr<ServicosControle>& ServicosInstalados() {
    static std::shared_ptr<ServicosControle> servicos;
    return servicos;
}

} // namespace

ServicosControle& Servicos() {
    auto& s = ServicosInstalados();
    if (!s) s = std::make_shared<ServicosControle>();
    return *s;
}

void DefineServicos(std::shared_ptr<ServicosControle> servicos) { ServicosInstalados() = std::move(servicos); }

namespace mdl_Controle {

double ValidaErros(const rt::Error& erro, std::string_view origem) {
    // An object already open: the entities' handler closes what it holds
    // and reports nothing.
    if (erro.Number() == 3705) return erro.Number();
    return cErros(true).ValidaErros(erro, origem);
}

void GravaLogInconsistencia(std::string_view complemento, std::string_view origem) {
    cErros(true).GravaLogInconsistencia(complemento, origem);
}

void Alerta(std::string_view texto, int32_t icone) { cErros().Alerta(texto, icone); }

int16_t Confirma(std::string_view texto, int32_t botaoPadrao, bool comCancelar) {
    return cErros().Confirma(texto, botaoPadrao, comCancelar);
}

std::string NomeDoComputador() { return cErros().NomeDoComputador(); }

std::string BuscaSistemaOperacional() { return cErros().BuscaSistemaOperacional(); }

bool ExisteArquivo(std::string_view nome, std::string_view pasta) {
    return ProtegeChamada("mdl_Controle - ExisteArquivo", false, [&] {
        const std::filesystem::path raiz = pasta.empty() ? PastaSistema() : CaminhoSistema(pasta);
        std::error_code ec;
        return std::filesystem::is_regular_file(raiz / std::string(nome), ec);
    });
}

bool ValidaIntegracaoPontoNET() {
    return ProtegeChamada("mdl_Controle - ValidaIntegracaoPontoNET", false, [&] {
        for (const char* tlb : {"TarvoFramework.tlb", "TarvoSuite.tlb", "TarvoComum.DominioProblema.tlb",
                                "TarvoComum.PrototipoCriador.tlb"})
            if (!ExisteArquivo(tlb, "")) return false;
        return ExisteArquivo("Propriedades.SistemaTarvo.xml", "configuracoes");
    });
}

void AbreAjuda(int32_t topico) {
    htmlhelp::Servico().Exibe(CaminhoSistema("Ajuda.chm").string(), htmlhelp::kAjudaContexto, topico);
}

bool EhProcesso64Bits() {
    // A 32-bit build on a 64-bit kernel is the one case that answers true.
    if constexpr (sizeof(void*) == 4) {
        std::ifstream f("/proc/sys/kernel/arch");
        std::string arq;
        return f >> arq && arq.find("64") != std::string::npos;
    }
    return false;
}

bool ExecutarPing(std::string_view endereco) {
    const std::string ip(endereco);
    in_addr a{};
    if (inet_pton(AF_INET, ip.c_str(), &a) != 1)
        rt::Raise(rt::errnum::InvalidProcedureCall, "Endereço inválido: " + ip);
    // The address is checked above and handed as one argument: no shell.
    const char* argv[] = {"ping", "-c", "1", "-t", "3", "-W", "3", "-q", ip.c_str(), nullptr};
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int r = posix_spawnp(&pid, "ping", &acoes, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (r != 0) rt::Raise(53, "O programa ping não está disponível");
    int estado = 0;
    if (waitpid(pid, &estado, 0) < 0) return false;
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

bool ObtemProcessoWindows(std::string_view nome) {
    std::error_code ec;
    for (const auto& entrada : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string pid = entrada.path().filename().string();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream f(entrada.path() / "comm");
        std::string comando;
        if (std::getline(f, comando) && rt::FoldCase(comando) == rt::FoldCase(nome)) return true;
    }
    return false;
}

int16_t BuscaResolucao() {
    return ProtegeChamada("mdl_controle - BuscaResolucao", int16_t{0}, [&]() -> int16_t {
        const auto [largura, altura] = Servicos().TamanhoTela();
        if (largura == 800 && altura == 600) return 1;
        if (largura == 1024 && altura == 768) return 2;
        if (largura == 1280 && altura == 600) return 3;
        if (largura == 1280 && altura == 720) return 4;
        if (largura == 1280 && altura == 768) return 5;
        return 6;
    });
}

int32_t ExibeMenuPopup(int64_t janela, int32_t x, int32_t y, const std::vector<std::string>& itens) {
    std::vector<ServicosControle::ItemMenu> menu;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const auto barra = itens[i].find('|');
        ServicosControle::ItemMenu item;
        item.texto = itens[i].substr(0, barra);
        item.tipo = barra == std::string::npos ? "" : rt::UCase(itens[i].substr(barra + 1));
        item.comando = static_cast<int32_t>(i + 1);
        if (item.tipo == "TEXTO" || item.tipo == "DESABILITADO" || item.tipo == "SEPARADOR")
            menu.push_back(std::move(item));
    }
    return Servicos().MostraMenu(janela, x, y, menu);
}

void ExibeTela(const rt::Variant& legenda, const ui::Form& form, ui::Form* desabilitar) {
    // Forms measure in twips; the machine's windows in pixels.
    constexpr int32_t kTwipsPorPixel = 15;
    bool desabilitado = false;
    ProtegeEntidade("mdl_contrle - ExibeTela", false, [&] {
        const std::string titulo = rt::CStr(legenda);
        if (!Servicos().PoeJanelaSobre(titulo, form.Left() / kTwipsPorPixel, form.Top() / kTwipsPorPixel,
                                       form.Width() / kTwipsPorPixel, form.Height() / kTwipsPorPixel))
            return false;
        if (desabilitar) {
            desabilitar->SetEnabled(false);
            desabilitado = true;
        }
        Servicos().EsperaFechar(titulo);
        return true;
    });
    // A failure while waiting must not leave the form out of reach.
    if (desabilitado) desabilitar->SetEnabled(true);
}

} // namespace mdl_Controle
