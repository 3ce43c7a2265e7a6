// The census of the pictured forms: every form and dialog the system can
// open has its picture under the picture check. It runs after every picture
// program of the run (the ctest fixture "figuras", cmake/Figuras.cmake) and
// reads the forms they pictured, recorded by each form's own name, against
// the forms of the build, read from the sources: each class of screens/,
// reports/ and app/ derived from ui::Form, itself or through a frame, whose
// name is a form's name (a text of the sources: the name it gives its
// frame), and each kind the movement library registers. The frames (a
// class other forms derive from, whose name no form takes) are no forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Forms that cannot open without a component from outside the system, so no
// test can picture them; each with why ({"frm_…", "the reason"}). None now: a
// screen that needs one (the scale driver, the e-mail sender) is pictured
// over the stand-in its tests register.
struct SemFigura {
    const char* formulario;
    const char* motivo;
};
const std::vector<SemFigura> kSemFigura = {};

std::string Le(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Palavra(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A source without its comments, its texts blanked out, and the texts apart.
struct Fonte {
    std::string codigo;
    std::vector<std::string> textos;
};
Fonte Separa(const std::string& t) {
    Fonte f;
    f.codigo.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        if (t.compare(i, 2, "//") == 0) {
            while (i < t.size() && t[i] != '\n') ++i;
        } else if (t.compare(i, 2, "/*") == 0) {
            const size_t fim = t.find("*/", i + 2);
            i = fim == std::string::npos ? t.size() : fim + 2;
            f.codigo += ' ';
        } else if (t[i] == '"' || (t[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(t[i - 1]))))) {
            // A raw string is rare enough in screens to read as a plain one.
            const char aspa = t[i];
            std::string texto;
            for (++i; i < t.size() && t[i] != aspa; ++i) {
                if (t[i] == '\\' && i + 1 < t.size()) texto += t[i++];
                texto += t[i];
            }
            ++i;
            if (aspa == '"') f.textos.push_back(texto);
            f.codigo += "\"\"";
        } else {
            f.codigo += t[i++];
        }
    }
    return f;
}

size_t PulaEspacos(const std::string& s, size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

std::string Identificador(const std::string& s, size_t& i) {
    const size_t ini = i;
    while (i < s.size() && Palavra(s[i])) ++i;
    return s.substr(ini, i - ini);
}

std::string Apara(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}

// "public face::frm_email" -> "frm_email"; "ui::Form" -> "Form".
std::string NomeDaBase(std::string base) {
    if (const size_t t = base.find('<'); t != std::string::npos) base.resize(t);
    base = Apara(base);
    for (const char* acesso : {"public", "protected", "private", "virtual"})
        for (size_t p; (p = base.find(acesso)) != std::string::npos && (p == 0 || !Palavra(base[p - 1])) &&
                       (p + std::strlen(acesso) >= base.size() || !Palavra(base[p + std::strlen(acesso)]));)
            base.erase(p, std::strlen(acesso));
    base = Apara(base);
    if (const size_t q = base.rfind("::"); q != std::string::npos) base = base.substr(q + 2);
    return Apara(base);
}

struct Censo {
    std::map<std::string, std::set<std::string>> bases;   // class -> its bases' names
    std::map<std::string, std::string> arquivo;           // class -> where declared
    std::set<std::string> textos;                         // every text of the sources
    std::map<std::string, std::string> registradas;       // movement kinds -> where
    std::set<std::string> criadas;                        // ui::New<X>, ui::DefaultInstance<X>

    void Le(const fs::path& raiz, const fs::path& arquivoFonte) {
        const Fonte f = Separa(::Le(arquivoFonte));
        const std::string onde = fs::relative(arquivoFonte, raiz).string();
        textos.insert(f.textos.begin(), f.textos.end());
        const std::string& s = f.codigo;
        for (size_t i = 0; i < s.size(); ++i) {
            if (!Palavra(s[i]) || (i > 0 && Palavra(s[i - 1]))) continue;
            size_t j = i;
            const std::string palavra = Identificador(s, j);
            if (palavra == "class" || palavra == "struct") {
                size_t k = PulaEspacos(s, j);
                std::string nome = Identificador(s, k);
                k = PulaEspacos(s, k);
                size_t depois = k;
                if (Identificador(s, depois) == "final") k = PulaEspacos(s, depois);
                if (!nome.empty() && k + 1 < s.size() && s[k] == ':' && s[k + 1] != ':') {
                    const size_t fim = s.find_first_of("{;", k);
                    if (fim != std::string::npos && s[fim] == '{') {
                        std::string lista = s.substr(k + 1, fim - k - 1);
                        int profundidade = 0;
                        std::string base;
                        auto fecha = [&] {
                            if (const std::string b = NomeDaBase(base); !b.empty()) bases[nome].insert(b);
                            base.clear();
                        };
                        for (char c : lista) {
                            if (c == '<') ++profundidade;
                            if (c == '>') --profundidade;
                            if (c == ',' && profundidade == 0) fecha();
                            else base += c;
                        }
                        fecha();
                        arquivo.emplace(nome, onde);
                    }
                }
            } else if (palavra == "HOLVEX_REGISTRA_TELA") {
                size_t k = PulaEspacos(s, j);
                if (k < s.size() && s[k] == '(') {
                    k = PulaEspacos(s, k + 1);
                    const std::string tipo = Identificador(s, k);
                    if (!tipo.empty() && tipo != "Classe") registradas.emplace(tipo, onde);
                }
            } else if (palavra == "New" || palavra == "DefaultInstance" || palavra == "Instance") {
                size_t k = PulaEspacos(s, j);
                if (k < s.size() && s[k] == '<') {
                    const size_t fim = s.find('>', k);
                    if (fim != std::string::npos) criadas.insert(NomeDaBase(s.substr(k + 1, fim - k - 1)));
                }
            }
            i = j - 1;
        }
    }

    // The classes derived from ui::Form, themselves or through others.
    std::set<std::string> Derivadas() const {
        std::set<std::string> formas{"Form"};
        for (bool mais = true; mais;) {
            mais = false;
            for (const auto& [classe, dela] : bases)
                if (!formas.count(classe) &&
                    std::any_of(dela.begin(), dela.end(), [&](const std::string& b) { return formas.count(b) > 0; }))
                    mais = formas.insert(classe).second;
        }
        formas.erase("Form");
        return formas;
    }

    // Every form of the build, by its name, and where it is declared.
    std::map<std::string, std::string> Formularios() const {
        std::map<std::string, std::string> todos;
        const std::set<std::string> derivadas = Derivadas();
        for (const std::string& c : derivadas)
            if (textos.count(c) || criadas.count(c)) todos.emplace(c, arquivo.at(c));
        for (const auto& [tipo, onde] : registradas) todos.emplace(tipo, onde);
        return todos;
    }
};

Censo LeFontes() {
    const char* fontes = std::getenv("PROJECT_SOURCE_DIR");
    if (!fontes) return {};
    const fs::path raiz(fontes);
    Censo censo;
    for (const char* pasta : {"screens", "reports", "app"}) {
        for (auto it = fs::recursive_directory_iterator(raiz / pasta); it != fs::recursive_directory_iterator(); ++it) {
            const std::string nome = it->path().filename().string();
            if (it->is_directory()) {
                if (nome == "tests" || nome == "bench" || nome == "verificacao") it.disable_recursion_pending();
                continue;
            }
            const std::string ext = it->path().extension().string();
            if (ext == ".h" || ext == ".cpp") censo.Le(raiz, it->path());
        }
    }
    return censo;
}

std::vector<std::string> Divide(const std::string& s, char separador) {
    std::vector<std::string> partes;
    std::string parte;
    std::istringstream in(s);
    while (std::getline(in, parte, separador))
        if (!Apara(parte).empty()) partes.push_back(Apara(parte));
    return partes;
}

TEST(CensoFiguras, ReadsTheFormsOfTheBuildFromTheSources) {
    ASSERT_NE(std::getenv("PROJECT_SOURCE_DIR"), nullptr);
    const std::map<std::string, std::string> formularios = LeFontes().Formularios();
    // A form declared directly, through a frame, through the movement
    // library's face, a report screen and the host's main window.
    for (const char* f : {"cadastro_pais", "consulta_cidades", "frm_email", "frm_transferencia_endereco_estoque",
                          "lst_balanco", "frm_principal", "frm_help"})
        EXPECT_TRUE(formularios.count(f)) << f;
    // Frames are no forms.
    for (const char* f : {"cTelaConsultaFamilia", "TelaMovimento", "DialogoEstoque", "cTelaFiltroRelatorio"})
        EXPECT_FALSE(formularios.count(f)) << f;
}

TEST(CensoFiguras, EveryFormIsPictured) {
    const char* pasta = std::getenv("UIQT_REGISTRO_FIGURAS");
    const char* programas = std::getenv("FIGURAS_PROGRAMAS");
    if (!pasta || !programas) GTEST_SKIP() << "fora da execução dos testes de figuras (ctest)";
    std::vector<std::string> faltam;
    std::set<std::string> figurados;
    for (const std::string& programa : Divide(programas, ',')) {
        const fs::path registro = fs::path(pasta) / (programa + ".txt");
        if (!fs::exists(registro)) {
            faltam.push_back(programa);
            continue;
        }
        for (const std::string& nome : Divide(Le(registro), '\n')) figurados.insert(nome);
    }
    if (!faltam.empty()) {
        std::string quais;
        for (const std::string& p : faltam) quais += " " + p;
        GTEST_SKIP() << "o censo julga só uma execução de todos os programas de figuras; não rodaram:" << quais;
    }
    const std::map<std::string, std::string> formularios = LeFontes().Formularios();
    ASSERT_FALSE(formularios.empty());
    std::map<std::string, std::string> semFigura;
    for (const SemFigura& s : kSemFigura) semFigura.emplace(s.formulario, s.motivo);
    for (const auto& [formulario, onde] : formularios) {
        if (semFigura.count(formulario)) {
            EXPECT_FALSE(figurados.count(formulario))
                << formulario << " tem figura agora: saia da lista dos que não abrem sem componente de fora";
            continue;
        }
        EXPECT_TRUE(figurados.count(formulario)) << "formulário sem figura: " << formulario << " (" << onde << ")";
    }
    for (const auto& [formulario, motivo] : semFigura)
        EXPECT_TRUE(formularios.count(formulario)) << formulario << " da lista não é formulário do programa";
}

}  // namespace
