/*
 * Builds and throws the runtime's numbered errors and keeps one current error record per thread.
 * Raise throws an Error directly; an ErrObject stores the number, description and source of an
 * Error and can build and throw an equal one later.
 */
#include <rt/Error.h>

namespace rt {

// Unlisted numbers get the general text, so the result is never empty.
std::string StandardDescription(int32_t number) {
    switch (number) {
    case 3: return "Return sem GoSub";
    case 5: return "Chamada de procedimento ou argumento inválido";
    case 6: return "Estouro";
    case 7: return "Memória insuficiente";
    case 9: return "Subscrito fora do intervalo";
    case 10: return "Esta matriz é fixa ou está temporariamente bloqueada";
    case 11: return "Divisão por zero";
    case 13: return "Tipos incompatíveis";
    case 28: return "Espaço de pilha insuficiente";
    case 52: return "Nome ou número de arquivo inválido";
    case 53: return "Arquivo não encontrado";
    case 70: return "Permissão negada";
    case 76: return "Caminho não encontrado";
    case 91: return "Variável de objeto ou variável do bloco With não definida";
    case 92: return "Loop For não inicializado";
    case 94: return "Uso inválido de Nulo";
    case 424: return "Objeto necessário";
    case 429: return "Não é possível criar o objeto";
    case 438: return "O objeto não oferece suporte para esta propriedade ou método";
    case 440: return "Erro de automação";
    case 450: return "Número de argumentos incorreto ou atribuição de propriedade inválida";
    case 457: return "Esta chave já está associada a um elemento desta coleção";
    case 3704: return "A operação não é permitida quando o objeto está fechado.";
    case 3705: return "A operação não é permitida quando o objeto está aberto.";
    default: return "Erro definido pelo aplicativo ou pelo objeto";
    }
}

Error::~Error() = default;

// An empty description is replaced by the standard text for the number; an empty source stays
// empty.
Error::Error(int32_t number, std::string description, std::string source)
    : number_(number), description_(description.empty() ? StandardDescription(number) : std::move(description)),
      source_(std::move(source)) {}

void Raise(int32_t number, std::string description, std::string source) {
    throw Error(number, std::move(description), std::move(source));
}

void ErrObject::Clear() noexcept {
    number_ = 0;
    description_.clear();
    source_.clear();
}

void ErrObject::Set(const Error& e) {
    number_ = e.Number();
    description_ = e.Description();
    source_ = e.Source();
}

// Number 0 stands for no error and clears the record. Other numbers go through an Error, so that
// an empty description is filled in the same way as for a thrown one.
void ErrObject::Set(int32_t number, std::string description, std::string source) {
    if (number == 0) {
        Clear();
        return;
    }
    Set(Error(number, std::move(description), std::move(source)));
}

// Copies the fields, so the record stays set after Raise has thrown.
Error ErrObject::ToError() const { return Error(number_, description_, source_); }

void ErrObject::Raise() const { throw ToError(); }

// Each thread gets its own record, created on its first call and living until the thread ends; the
// reference should not be handed to another thread.
ErrObject& Err() {
    thread_local ErrObject current;
    return current;
}

} // namespace rt
