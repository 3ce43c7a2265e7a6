#pragma once
// What the bridge tests share: this machine's components as a fresh process
// has them, the print folder in a temporary directory, every box scripted,
// and fakes of the outside components that answer by operation name.
#include <componentes/Componentes.h>

#include <dlg/testing/GTestDialogs.h>
#include <rt/Variant.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// An outside component that answers each operation through one function.
class ComponenteFalso : public componentes::Objeto {
public:
    using Resposta = std::function<rt::Variant(std::string_view operacao, std::vector<rt::Variant>& argumentos)>;
    ComponenteFalso(std::string classe, Resposta resposta) : Objeto(std::move(classe)), resposta_(std::move(resposta)) {}

protected:
    rt::Variant Executa(std::string_view operacao, std::vector<rt::Variant>& argumentos) override {
        return resposta_(operacao, argumentos);
    }

private:
    Resposta resposta_;
};

inline componentes::Fabrica Falso(std::string classe, ComponenteFalso::Resposta resposta) {
    return [classe, resposta] { return std::make_shared<ComponenteFalso>(classe, resposta); };
}

// A record as an outside component answers it.
inline componentes::ObjetoPtr Resposta(std::initializer_list<std::pair<const char*, rt::Variant>> campos) {
    auto r = std::make_shared<componentes::Objeto>("Resposta");
    for (const auto& [nome, valor] : campos) r->Define(nome, valor);
    return r;
}

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        componentes::ReiniciaParaTestes();
        pasta = std::filesystem::temp_directory_path() /
                ("bridge-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta / "impressao");
        componentes::Configuracao c = componentes::ConfiguracaoAtual();
        c.pastaImpressao = (pasta / "impressao").string();
        componentes::DefineConfiguracao(c);
    }
    void TearDown() override {
        componentes::ReiniciaParaTestes();
        std::error_code ec;
        std::filesystem::remove_all(pasta, ec);
    }

    // The print files in the order they were written.
    std::vector<std::string> Impressoes() const {
        std::vector<std::filesystem::path> arquivos;
        for (const auto& e : std::filesystem::directory_iterator(pasta / "impressao")) arquivos.push_back(e.path());
        std::sort(arquivos.begin(), arquivos.end());
        std::vector<std::string> r;
        for (const auto& a : arquivos) {
            std::ifstream in(a, std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            r.push_back(s.str());
        }
        return r;
    }

    // The origin of every report shown so far ("Origem: ..." of the
    // support box), in order.
    std::vector<std::string> Origens() const {
        std::vector<std::string> r;
        for (const auto& caixa : caixas->Boxes()) {
            const auto inicio = caixa.prompt.find("Origem: ");
            if (inicio == std::string::npos) continue;
            const auto fim = caixa.prompt.find("\r\n", inicio);
            r.push_back(caixa.prompt.substr(inicio + 8, fim - inicio - 8));
        }
        return r;
    }

    bool DiarioContem(std::string_view texto) const {
        for (const auto& c : componentes::Diario())
            for (const auto& a : c.argumentos)
                if (a.find(texto) != std::string::npos) return true;
        return false;
    }

    dlg::test::ScriptedDialogsGuard caixas;
    std::filesystem::path pasta;
};
