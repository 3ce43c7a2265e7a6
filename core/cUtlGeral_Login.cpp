// Log-in values, the open-window check, the workstation store, one XML tag,
// the table lookups, the password shift, key tests, the duplicate test of
// the registrations and the version text.
#include <core/cUtlGeral.h>
#include <core/DeslocamentoSenha.h>

#include <core/IRegistroTelas.h>
#include <core/ProtegeChamada.h>
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>

#include <ado/Recordset.h>
#include <dlg/Dialogs.h>
#include <lookup/TabelaConsulta.h>
#include <registry/Registro.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <xmldoc/DocumentoXML.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Shift used when no setting says otherwise. It is what the stored
// passwords of this system's stores were shifted by; changing it makes them
// unreadable.
constexpr int kDeslocamentoPadrao = 10;

int DeslocamentoInicial() {
    if (const char* s = std::getenv("RETAGUARDA_DESLOCAMENTO_SENHA"); s && *s) {
        char* fim = nullptr;
        long v = std::strtol(s, &fim, 10);
        if (fim && *fim == '\0' && v > 0 && v < 224) return static_cast<int>(v);
    }
    return kDeslocamentoPadrao;
}

std::atomic<int>& Deslocamento() {
    static std::atomic<int> d{DeslocamentoInicial()};
    return d;
}

// The answer of the outside components: their own failures arrive as
// run-time errors of the component, in the number range components use.
template <class F>
auto ChamaComponente(const char* componente, F&& f) {
    try {
        return f();
    } catch (const rt::Error&) {
        throw;
    } catch (const std::exception& e) {
        rt::Raise(rt::vbObjectError + 1, e.what(), componente);
    }
}

}  // namespace

// The shift works on the 8-bit (Windows-1252) code of each character, as the
// stored texts were written. Codes 32..255 move within 32..255, wrapping
// at the top, so no shifted character is a control character (a NUL would
// not even be storable); codes below 32 stay as they are.
std::string DeslocaCaracteres(std::string_view texto, int passo) {
    std::string r;
    for (size_t i = 0; i < texto.size();) {
        size_t inicio = i;
        rt::utf8::Next(texto, i);
        int codigo = rt::Asc(texto.substr(inicio, i - inicio));
        if (codigo >= 32 && codigo <= 255) codigo = 32 + ((codigo - 32 + passo) % 224 + 224) % 224;
        r += rt::Chr(codigo);
    }
    return r;
}

int32_t cUtlGeral::RetornaCodigoEmpresaLogada() {
    return ProtegeChamada("cUtlGeral - RetornaCodigoEmpresaLogada", int32_t{0},
                          [&] { return cGerentePrpsCompartilhadas().EmpresaLogada(); });
}

int32_t cUtlGeral::RetornaCodigoUsuarioLogado() {
    return ProtegeChamada("cUtlGeral - RetornaCodigoUsuarioLogado", int32_t{0},
                          [&] { return cGerentePrpsCompartilhadas().Usuario(); });
}

bool cUtlGeral::VerificaTelaAberta(std::string_view strNomeForm, std::string_view strMensagem) {
    return ProtegeChamada("cUtlGeral - VerificaTelaAberta", false, [&] {
        auto registro = IRegistroTelas::Atual();
        if (!registro || !registro->TelaAberta(strNomeForm)) return false;
        dlg::MsgBox(strMensagem.empty() ? std::string_view("Tela já se encontra aberta") : strMensagem,
                    dlg::vbCritical, "PostMessage");
        return true;
    });
}

rt::Variant cUtlGeral::SaveString(int32_t hkey, std::string_view strPath, std::string_view strValue,
                                  std::string_view strData) {
    return ProtegeChamada("cUtlNfe - SaveString", rt::Variant(), [&]() -> rt::Variant {
        ChamaComponente("Registro", [&] {
            registry::Servico().Grava(hkey, std::string(strPath), std::string(strValue),
                                      registry::Valor(std::string(strData)));
            return 0;
        });
        return std::string();
    });
}

rt::Variant cUtlGeral::GetString(int32_t hkey, std::string_view strPath, std::string_view strValue) {
    return ProtegeChamada("cUtlNfe - GetString", rt::Variant(), [&]() -> rt::Variant {
        auto valor = ChamaComponente("Registro", [&] {
            return registry::Servico().Le(hkey, std::string(strPath), std::string(strValue));
        });
        if (!valor) return std::string();
        const std::string* texto = std::get_if<std::string>(&*valor);
        if (!texto) return std::string();
        // A text stored with its terminator counts up to the first NUL.
        return texto->substr(0, texto->find('\0'));
    });
}

std::string cUtlGeral::RetornaTagXML(std::string_view strCaminhoXML, std::string_view Tag) {
    return ProtegeChamada("cCtrlNotaEntrada - RetornaTagXML", std::string(), [&] {
        xmldoc::DocumentoXML doc;
        if (!doc.Carrega(std::string(strCaminhoXML))) {
            dlg::MsgBox("Não foi possível abrir o arquivo XML da NFe especificada para Leitura.", dlg::vbCritical,
                        "Erro.");
            return std::string();
        }
        auto texto = doc.TextoPrimeiroElemento(std::string(Tag));
        if (!texto || rt::Trim(*texto).empty()) return std::string();
        return *texto;
    });
}

std::string cUtlGeral::ObtenhaDescricaodaCFOP(std::string_view strReferencia) {
    return ProtegeChamada("cUtlGeral - ObtenhaDescricaodaCFOP", std::string(), [&] {
        return ChamaComponente("TabelaConsulta", [&] {
            auto tabela = lookup::CriaTabelaConsulta();
            tabela->SelecionaTabela(lookup::kTabelaCFOP);
            return tabela->Consulta(std::string(strReferencia));
        });
    });
}

int16_t cUtlGeral::ObtenhaCodigoEstado(std::string_view strDescricao) {
    return ProtegeChamada("cUtlGeral - ObtenhaCodigoEstado", int16_t{0}, [&] {
        std::string codigo = ChamaComponente("TabelaConsulta", [&] {
            auto tabela = lookup::CriaTabelaConsulta();
            tabela->SelecionaTabela(lookup::kTabelaEstados);
            return tabela->Consulta(std::string(strDescricao));
        });
        // A state the table does not know is no failure of the lookup.
        if (rt::Trim(codigo).empty()) return int16_t{0};
        return rt::CInt(rt::Variant(codigo));
    });
}

std::string cUtlGeral::Kriptografa(std::string& x_senha) {
    x_senha = rt::UCase(x_senha);
    x_senha = DeslocaCaracteres(x_senha, DeslocamentoSenha());
    return x_senha;
}

std::string cUtlGeral::DesKriptografa(std::string_view x_senha) { return DeslocaCaracteres(x_senha, -DeslocamentoSenha()); }

int cUtlGeral::DeslocamentoSenha() { return Deslocamento().load(); }

void cUtlGeral::DefineDeslocamentoSenha(int deslocamento) {
    if (deslocamento <= 0 || deslocamento >= 224) rt::Raise(rt::errnum::InvalidProcedureCall);
    Deslocamento().store(deslocamento);
}

rt::Variant cUtlGeral::KeyExistis(const std::shared_ptr<rt::Collection>& colColecao, std::string_view strKey) {
    return ProtegeChamada("cUtlGeral - KeyExistis", rt::Variant(false), [&]() -> rt::Variant {
        if (!colColecao) rt::Raise(rt::errnum::ObjectNotSet);
        try {
            colColecao->Item(rt::Variant(strKey));
            return true;
        } catch (const rt::Error& e) {
            if (e.Number() == rt::errnum::InvalidProcedureCall) return false;
            throw;
        }
    });
}

bool cUtlGeral::IdentificadorValido(std::string_view nome) {
    auto parte = [](std::string_view p) {
        if (p.empty() || p.size() > 63) return false;
        auto letra = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
        if (!letra(p[0])) return false;
        for (char c : p)
            if (!letra(c) && !(c >= '0' && c <= '9')) return false;
        return true;
    };
    auto ponto = nome.find('.');
    if (ponto == std::string_view::npos) return parte(nome);
    return parte(nome.substr(0, ponto)) && parte(nome.substr(ponto + 1));
}

void cUtlGeral::ExigeIdentificador(std::string_view nome) {
    if (!IdentificadorValido(nome))
        rt::Raise(rt::errnum::InvalidProcedureCall,
                  "Nome de tabela ou coluna inválido: \"" + std::string(nome) +
                      "\". Use apenas letras, dígitos e sublinhado.");
}

bool cUtlGeral::VerificaDuplicidadeCad(std::string_view Tabela, std::string_view Codigo, std::string_view descricao,
                                       std::string_view Campo, std::string_view Estado) {
    return ProtegeChamada("cUtlGeral - VerificaDuplicidadeCad", false, [&] {
        if (rt::UCase(descricao) == "EXTERIOR") return false;
        ExigeIdentificador(Tabela);
        ExigeIdentificador(Campo);
        std::string sql = "SELECT codigo FROM " + std::string(Tabela) + " WHERE " + std::string(Campo) + " = " +
                          TextoCitado(descricao) + " and codigo <> " + TextoCitado(TextoNumeroLido(Codigo));
        if (!rt::Trim(Estado).empty()) sql += " and estado = " + TextoCitado(Estado);
        cGerentePersistencia gp;
        auto rs = gp.ExecutaQuery(sql);
        if (!rs) return false;  // the persistence manager has reported its failure
        bool existe = !rs->Eof();
        rs->Close();
        return existe;
    });
}

std::string cUtlGeral::retornaVersaoAplicativo() {
    return ProtegeChamada("cUtlGeral - retornaVersaoAplicativo", std::string(),
                          [] { return std::string("2020.3.0"); });
}
